/*
 * Builds the overlay anew in every frame from calls such as `Button` and `Lines`, on top of a pool
 * of objects that lasts. The pointer handlers only note a click or a scroll distance; `Update`
 * then runs the listeners of `drawing`, whose controls use up that input and take objects from the
 * pool in order. Afterwards it hides the objects left over and forgets the input.
 */
#include "engine/ui/controls/DebugGui.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

DEFINE_COMPONENT(DebugGui)

namespace {

using Area = DebugGui::Area;

constexpr int kOverlayOrder = 32000;
constexpr float kGap = 2, kTextMargin = 8;

Area Inset(Area area, float x, float y) {
    return {area.x + x, area.y + y, area.width - 2 * x, area.height - 2 * y};
}

bool Holds(Area area, Vec2 screenPoint) {
    // The flip and the shift turn canvas coordinates, centred with y upwards, into an area's, from
    // the top left with y downwards: on a canvas of 1000 by 800, (-500, 400) becomes (0, 0) and
    // the centre (500, 400).
    const Vec2 point = Screen::ToCanvas(screenPoint) * Vec2(1, -1) + Screen::CanvasSize() / 2.f;
    return Rect{{area.x, area.y}, {area.x + area.width, area.y + area.height}}.Contains(point);
}

}  // namespace

void DebugGui::Box(Area area) {
    Panel(area, skin.boxColour);
}

void DebugGui::Label(Area area, std::string_view text) {
    Caption(area, text, false);
}

bool DebugGui::Button(Area area, std::string_view caption, bool highlighted) {
    Panel(Inset(area, kGap, kGap), highlighted ? skin.highlightColour : skin.buttonColour);
    Caption(area, caption, true);
    const bool tapped = m_click && Holds(area, *m_click);
    // A click serves one button, the first called whose area holds it. That is the whole area,
    // with the gap around the panel.
    if (tapped) m_click.reset();
    return tapped;
}

int DebugGui::Selector(Area area, const List<std::string>& captions, int selected) {
    int chosen = selected;
    for (int i = 0; i < captions.Count(); ++i) {
        const float width = area.width / captions.Count();
        if (Button({area.x + i * width, area.y, width, area.height}, captions[i], i == selected)) chosen = i;
    }
    return chosen;
}

float DebugGui::Lines(Area area, const List<std::string>& lines, float scroll) {
    // For example, 25 lines of height 48 in an area 480 high: 10 are shown, 15 hidden, and
    // `scroll` ends at 720. The thumb is 480 * 10 / 25 = 192 high and at the end starts at 288, so
    // that it touches the bottom.
    const int shown = std::clamp(FloorToInt(area.height / skin.lineHeight), 0, lines.Count());
    if (Holds(area, m_scrollPoint)) scroll += m_scrollDistance;
    scroll = std::clamp(scroll, 0.f, (lines.Count() - shown) * skin.lineHeight);
    // Rows move by whole lines, but the returned `scroll` keeps the fraction, so small drags add
    // up.
    const int first = RoundToInt(scroll / skin.lineHeight);

    Box(area);
    for (int i = 0; i < shown; ++i) {
        Label({area.x, area.y + i * skin.lineHeight, area.width - skin.barWidth, skin.lineHeight}, lines[first + i]);
    }
    const int hidden = lines.Count() - shown;
    const float thumb = hidden ? std::max(area.height * shown / lines.Count(), skin.barWidth) : area.height;
    const float top = hidden ? (area.height - thumb) * first / hidden : 0;
    Panel({area.x + area.width - skin.barWidth, area.y + top, skin.barWidth, thumb}, skin.highlightColour);
    return scroll;
}

void DebugGui::OnPointerClick(const PointerEvent& event) {
    if (!event.dragging) m_click = event.position;
}

void DebugGui::OnDrag(const PointerEvent& event) {
    // The place of the press decides which list scrolls, even when the finger has left it.
    m_scrollPoint = event.pressPosition;
    m_scrollDistance += event.delta.y * Screen::kCanvasHeight / Screen::Height();
}

bool DebugGui::OnWheel(const PointerEvent& event) {
    m_scrollPoint = event.position;
    m_scrollDistance -= event.wheel * skin.lineHeight;
    return true;
}

Ref<Object> DebugGui::NextObject(Area area) {
    if (m_used == m_objects.Count()) {
        const Ref<Object> object = m_objects.emplace_back(CreateObject("control", this));
        object->AddComponent<Image>()->raycast = true;
        const Ref<Text> text = object->AddComponent<Text>();
        text->font = Font::Body;
        text->wrap = true;
    }
    const Ref<Object> object = m_objects[m_used++];
    // Places hang from the top left corner with y upwards, hence the minus.
    object->Place() = {{area.x, -area.y}, {area.width, area.height}, {0, 1}, {0, 1}, {0, 1}};
    object->SetActive(true);
    return object;
}

void DebugGui::Panel(Area area, Color colour) {
    const Ref<Object> object = NextObject(area);
    // The object may have been a caption in the last frame, so both its text and its image are
    // set.
    object->GetComponent<Text>()->text.clear();
    const Ref<Image> image = object->GetComponent<Image>();
    image->SetEnabled(true);
    image->color = colour;
}

void DebugGui::Caption(Area area, std::string_view caption, bool centred) {
    const Ref<Object> object = NextObject(Inset(area, kTextMargin, kGap));
    object->GetComponent<Image>()->SetEnabled(false);
    const Ref<Text> text = object->GetComponent<Text>();
    text->text = caption;
    text->fontSize = skin.fontSize;
    text->align = centred ? Align::Center : Align::TopLeft;
}

void DebugGui::Awake() {
    Place() = {.sizeDelta{0, 0}, .anchorMin{0, 0}, .anchorMax{1, 1}};
    SetSortingOrder(kOverlayOrder);
}

void DebugGui::Update() {
    m_used = 0;
    drawing(*this);
    for (int i = m_used; i < m_objects.Count(); ++i) m_objects[i]->SetActive(false);
    // A click that no control took must not reach one drawn there in a later frame.
    m_click.reset();
    m_scrollDistance = 0;
}

}  // namespace vireo
