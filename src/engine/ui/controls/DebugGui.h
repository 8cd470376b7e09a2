#pragma once

#include "engine/ui/Input.h"

namespace vireo {

/// Immediate-mode controls for developers' overlays, in front of the game. A listener of `drawing` says in every frame
/// what is to be seen:
///
///     if (gui.Button({0, 0, 260, 60}, "Clear")) lines.clear();
///
/// It stretches its object, which should be a top object, over the canvas.
class DebugGui : public Component, public ClickHandler, public DragHandler, public WheelHandler {
    COMPONENT(DebugGui, Component)

public:
    /// Canvas units from the top left.
    struct Area {
        float x, y, width, height;
    };

    struct Skin {
        float fontSize = 22;
        float lineHeight = 48;
        float barWidth = 20;
        Color boxColour = Color::Hex(0x061a2b, 0.85f);
        Color buttonColour = Color::Hex(0x0b5566);
        Color highlightColour = Color::Hex(0x179aa6);
        RECORD(Skin, fontSize, lineHeight, barWidth, boxColour, buttonColour, highlightColour)
    };

    Skin skin;
    Signal<DebugGui&> drawing;

    /// A dark panel that blocks taps.
    void Box(Area area);
    /// Wraps, and understands colour and size tags.
    void Label(Area area, std::string_view text);
    /// True in the frame in which it is tapped.
    bool Button(Area area, std::string_view caption, bool highlighted = false);
    /// A row of buttons; gives the selected index.
    int Selector(Area area, const List<std::string>& captions, int selected);
    /// Lines in a box with a scroll bar. `scroll` is the distance from the top; gives it back after drags and the
    /// wheel, and within the list's length.
    float Lines(Area area, const List<std::string>& lines, float scroll);

    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

private:
    /// Objects are kept from frame to frame and handed out in the order of the calls.
    Ref<Object> NextObject(Area area);
    void Panel(Area area, Color colour);
    void Caption(Area area, std::string_view text, bool centred);

    void Awake() override;
    void Update() override;

    List<Ref<Object>> m_objects;
    int m_used = 0;
    // This frame's input, in screen pixels.
    std::optional<Vec2> m_click;
    Vec2 m_scrollPoint;
    float m_scrollDistance = 0;
};

}  // namespace vireo
