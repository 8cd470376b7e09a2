#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vireo {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    /// The graphic's object under the pointer at the press.
    Ref<Object> pressed;
    bool dragging = false;
    /// Notches of the mouse wheel, up positive.
    float wheel = 0;
};

// A component takes input by deriving from these as well. An event goes to the nearest object at or above the graphic
// that was hit which has a running handler of that family, and there to all of them. A press gives down, drag start,
// drags, up, click, drag end.

struct PressHandler {
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// The press and release were over the same handler, and no other object's drag took the press over.
struct ClickHandler {
    virtual void OnPointerClick(const PointerEvent&) = 0;
    /// False while the handler would ignore a click, being not ready or done; the router then gives it none.
    virtual bool TakesTaps() const { return true; }
};

struct DragHandler {
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct WheelHandler {
    /// False passes the event on upwards.
    virtual bool OnWheel(const PointerEvent&) = 0;
};

/// Decides for its object and the descendants whether a point hits them.
struct HitFilter {
    virtual bool AcceptsHit(Vec2 screenPosition) const = 0;
};

/// Has the keyboard after `Input::SetFocus`.
struct KeyHandler {
    virtual void OnText(std::string_view /*utf8*/) {}
    /// "enter", "escape", "backspace", "delete", "left", "right", "home", "end", "tab".
    virtual void OnKey(std::string_view /*name*/) {}
    /// A press elsewhere, or another handler, took the keyboard.
    virtual void OnFocusLost() {}
};

/// What the window or a script feeds in; it is handled in the next frame.
struct InputEvent {
    enum Kind { Press, Move, Release, Wheel, Text, Key, FocusGained, FocusLost, Quit };
    Kind kind;
    Vec2 position;
    float wheel = 0;
    std::string text;
};

namespace Input {

/// The mouse is touch 0. Clicks are handled before updates poll these, and what a click creates has its first update
/// in the next frame.
bool TouchBegan();
bool TouchEnded();
bool IsTouching();
Vec2 TouchPosition();

/// The object of the frontmost graphic that takes taps there.
Ref<Object> HitTest(Vec2 screenPosition);
/// A click on `object` now would be taken: no `TapLock` holds back the nearest click handlers at or above it, and one
/// of them takes taps. The router goes by it, and so does the driver's `until tappable`.
bool TakesTaps(const Ref<Object>& object);
/// The component must be a `KeyHandler`; empty gives the keyboard up.
void SetFocus(const Ref<Component>& component);
Ref<Component> Focus();

void Post(InputEvent event);

}  // namespace Input
}  // namespace vireo
