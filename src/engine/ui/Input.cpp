/*
 * Turns queued raw input into calls on the handlers of the object that was hit. `Dispatch` takes
 * events in order and `Handle` passes each to the step for its kind. A press fixes the press,
 * click and drag targets, and later moves and the release go to these and not to whatever lies
 * under the pointer by then. The functions in `Input` read or change the state of the same router,
 * which is one per app.
 */
#include <ranges>

#include "engine/base/AppLocal.h"
#include "engine/scene/Screen.h"
#include "engine/scene/frame/Stage.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TapLock.h"

namespace vireo {
namespace {

constexpr float kDragThresholdPixels = 10;

template <class Handler, class Call>
void ForEachHandler(const Ref<Object>& object, Call call) {
    if (!object) return;
    // Walks a copy, since a handler may add or remove components. Whether each is running is asked
    // only when its turn comes, so one that an earlier handler stopped is passed over.
    for (const auto& component : std::vector(object->ComponentList())) {
        auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component.get()) : nullptr;
        if (handler) Guarded([&] { call(*handler); });
    }
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

bool IsHeld(const Ref<Object>& handler) {
    const Ref<TapLock> lock = handler->GetComponent<TapLock>();
    return lock && lock->IsHolding();
}

bool PassesFilters(Ref<Object> object, Vec2 screenPosition) {
    bool passes = true;
    for (; object; object = object->Parent())
        ForEachHandler<HitFilter>(object, [&](HitFilter& filter) { passes &= filter.AcceptsHit(screenPosition); });
    return passes;
}

}  // namespace

InputRouter& InputRouter::Get() {
    return AppLocal<InputRouter>();
}

void InputRouter::Dispatch() {
    began = ended = false;
    // What is left after a release waits for the next call. A press and its release can be handled
    // in one call, and then `began` and `ended` are both true.
    while (!queue.empty() && !ended) {
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        Guarded([&] { Handle(event); });
    }
}

void InputRouter::Handle(const InputEvent& event) {
    auto* keyboard = focus && focus->IsRunning() ? dynamic_cast<KeyHandler*>(focus.Get()) : nullptr;
    switch (event.kind) {
        case InputEvent::Press:
            // A second press without a release between ends the first one where the pointer last
            // was, so its handlers still get their up and drag end.
            if (touching) Release();
            Move(event.position);
            return Press();
        case InputEvent::Move: return Move(event.position);
        // Moving first lets the release count at its own position, and may still start a drag. A
        // release with no press before it only moves the pointer.
        case InputEvent::Release: Move(event.position); return touching ? Release() : void();
        case InputEvent::Wheel: return Wheel(event);
        case InputEvent::Text: return keyboard ? keyboard->OnText(event.text) : void();
        case InputEvent::Key: return keyboard ? keyboard->OnKey(event.text) : void();
        case InputEvent::FocusGained: return Stage::Get().AnnounceFocus(true);
        case InputEvent::FocusLost: return Stage::Get().AnnounceFocus(false);
        case InputEvent::Quit: quitRequested = true;
    }
}

void InputRouter::Press() {
    began = touching = true;
    // Starting afresh clears the delta and the drag flag of the touch before.
    pointer = {.position = pointer.position, .pressPosition = pointer.position};
    pointer.pressed = Input::HitTest(pointer.position);
    // A press on the focused component's object or below it leaves the keyboard where it is.
    if (focus && !(pointer.pressed && pointer.pressed->IsWithin(focus))) SetFocus(nullptr);
    // The three may be different objects, such as a button inside a list that can be dragged. All
    // are found before the first handler runs, as that may change the scene.
    m_pressTarget = FindHandler<PressHandler>(pointer.pressed);
    m_clickTarget = FindHandler<ClickHandler>(pointer.pressed);
    m_dragTarget = FindHandler<DragHandler>(pointer.pressed);
    Send(m_pressTarget, &PressHandler::OnPointerDown, pointer);
}

void InputRouter::Move(Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!touching || !m_dragTarget || pointer.delta == Vec2()) return;
    if (!pointer.dragging) {
        // Measured from the press, not the last move: three moves of 4 pixels one way start the
        // drag at the third, at 12. That move sends both the drag start and the first drag.
        if (glm::distance(position, pointer.pressPosition) < kDragThresholdPixels) return;
        pointer.dragging = true;
        Send(m_dragTarget, &DragHandler::OnBeginDrag, pointer);
        // Dragging a list does not press the button that the finger happened to land on.
        if (m_clickTarget != m_dragTarget) m_clickTarget = nullptr;
        // The press ends here for a target that loses it to the drag. Emptying the field keeps
        // `Release` from sending a second up.
        if (m_pressTarget != m_dragTarget) Send(std::exchange(m_pressTarget, {}), &PressHandler::OnPointerUp, pointer);
    }
    Send(m_dragTarget, &DragHandler::OnDrag, pointer);
}

void InputRouter::Release() {
    ended = true;
    touching = false;
    // Decided before the up is sent, since its handler may move or hide what lies under the
    // pointer. The lock is asked about only afterwards, so one taken during the up still stops the
    // click.
    const bool clicks = m_clickTarget && m_clickTarget == FindHandler<ClickHandler>(Input::HitTest(pointer.position));
    Send(m_pressTarget, &PressHandler::OnPointerUp, pointer);
    if (clicks && !IsHeld(m_clickTarget)) {
        ForEachHandler<ClickHandler>(m_clickTarget, [&](ClickHandler& handler) {
            if (handler.TakesTaps()) handler.OnPointerClick(pointer);
        });
    }
    if (pointer.dragging) Send(m_dragTarget, &DragHandler::OnEndDrag, pointer);
    pointer.dragging = false;
}

void InputRouter::Wheel(const InputEvent& event) {
    const PointerEvent turn{.position = event.position, .wheel = event.wheel};
    bool taken = false;
    // The wheel handlers of one object all get the turn; it climbs further only if none of them
    // took it.
    for (auto object = Input::HitTest(event.position); object && !taken; object = object->Parent())
        ForEachHandler<WheelHandler>(object, [&](WheelHandler& handler) { taken |= handler.OnWheel(turn); });
}

void InputRouter::SetFocus(const Ref<Component>& component) {
    if (focus == component) return;
    // The new focus is in place before the old handler hears of its loss, so `Focus` already gives
    // the new one there.
    const Ref<Component> previous = std::exchange(focus, component);
    if (auto* keyboard = dynamic_cast<KeyHandler*>(previous.Get())) keyboard->OnFocusLost();
}

namespace Input {

bool TouchBegan() {
    return InputRouter::Get().began;
}

bool TouchEnded() {
    return InputRouter::Get().ended;
}

bool IsTouching() {
    return InputRouter::Get().touching;
}

Vec2 TouchPosition() {
    return InputRouter::Get().pointer.position;
}

Ref<Object> HitTest(Vec2 screenPosition) {
    return HitTest(screenPosition, ListShownGraphics());
}

Ref<Object> HitTest(Vec2 screenPosition, std::span<const ShownGraphic> graphics) {
    const Vec2 point = Screen::ToCanvas(screenPosition);
    // Later graphics are drawn over earlier ones, so the search runs from the back of the list.
    // The clip is tested in canvas units, the rectangle in the graphic's own. A graphic refused by
    // a filter does not block those below it.
    for (const ShownGraphic& shown : std::views::reverse(graphics)) {
        if (!shown.takesTaps || !shown.pen.clip.Contains(point)) continue;
        if (!shown.graphic->LocalRect().Contains(shown.hitTransform.Inverse() * point)) continue;
        if (PassesFilters(shown.graphic, screenPosition)) return shown.graphic;
    }
    return nullptr;
}

bool TakesTaps(const Ref<Object>& object) {
    const Ref<Object> handler = FindHandler<ClickHandler>(object);
    if (!handler || IsHeld(handler)) return false;
    bool takes = false;
    ForEachHandler<ClickHandler>(handler, [&](const ClickHandler& click) { takes |= click.TakesTaps(); });
    return takes;
}

void SetFocus(const Ref<Component>& component) {
    InputRouter::Get().SetFocus(component);
}

Ref<Component> Focus() {
    return InputRouter::Get().focus;
}

void Post(InputEvent event) {
    InputRouter::Get().queue.push_back(std::move(event));
}

}  // namespace Input
}  // namespace vireo
