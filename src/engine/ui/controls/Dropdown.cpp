/*
 * Opens a copy of the `menu` object over a backdrop that covers the canvas, and turns a tap on a
 * row into a new value. The backdrop owns the copy, so `Close` removes both at once, whether a row
 * or the space outside was tapped.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ListView.h"

namespace vireo {

DEFINE_COMPONENT(Dropdown)

constexpr int kMenuOrder = 30000;

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1, and taking the maximum last makes the index 0.
    index = std::max(std::min(index, options.Count() - 1), 0);
    if (std::exchange(value, index) != index) changed(index);
}

void Dropdown::AddOptions(const List<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
}

void Dropdown::ClearOptions() {
    // The rows of an open menu read `options` by index, so it closes first.
    Close();
    options.clear();
    value = 0;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable) Open();
}

void Dropdown::Open() {
    if (IsOpen() || options.empty()) return;
    m_backdrop = CreateObject("DropdownMenu");
    m_backdrop->SetSize(Screen::CanvasSize());
    m_backdrop->SetSortingOrder(kMenuOrder);
    m_backdrop->AddComponent<TouchArea>();
    const Ref<Button> outside = m_backdrop->AddComponent<Button>();
    // A button's press scale passes to its children, so any other value would shrink the menu too.
    outside->pressScale = 1;
    outside->OnClick(this, &Dropdown::Close);

    const Ref<Object> copy = Clone(menu, m_backdrop);
    copy->SetActive(true);
    const Ref<ListView> list = copy->GetComponentInChildren<ListView>();
    const float frame = copy->LocalRect().Size().y - list->LocalRect().Size().y;
    const int rows = std::min(options.Count(), maxRows);
    // With a frame of 10, 3 rows of 40, spacing 4 and padding 6: 10 + 132 - 4 + 12 = 150. The last
    // row has no spacing after it.
    PlaceMenu(copy, frame + rows * (list->item->Size().y + list->spacing) - list->spacing + 2 * list->padding);
    list->Init(this, options.Count(), [this](int index, const Ref<Object>& row) { return FillRow(index, row); });
    list->ScrollToRow(value - rows / 2);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    m_backdrop->SetActive(false);
    std::exchange(m_backdrop, nullptr)->Destroy();
}

void Dropdown::LateUpdate() {
    caption->SetText(value >= 0 && value < options.Count() ? options[value] : "");
}

/// Below the box where there is room, else above it, and never off the screen.
void Dropdown::PlaceMenu(const Ref<Object>& copy, float height) const {
    const Rect box = ToCanvas().Bounds(LocalRect());
    const float scale = glm::length(ToCanvas().y), half = height * scale / 2, edge = Screen::kCanvasHeight / 2;
    // With an edge of 500 and a menu 200 high, a box whose bottom is at -250 gets it below,
    // centred at -350; at -400 it would reach -600, so it goes above.
    const float y = box.min.y - 2 * half >= -edge ? box.min.y - half : std::min(box.max.y + half, edge - half);
    copy->Place() = {
        .anchoredPosition{box.Centre().x, y}, .sizeDelta{LocalRect().Size().x, height}, .scale{scale, scale}};
}

bool Dropdown::FillRow(int index, const Ref<Object>& row) {
    row->GetComponentInChildren<Text>()->SetText(options[index]);
    if (const Ref<Object> tick = row->Find("tick")) tick->SetActive(index == value);
    const Ref<Button> button = RequireComponent<Button>(row);
    // The same row can be filled again for another index, and must not keep its former listener.
    button->clicked.Remove(this);
    button->OnClick(this, [this, index] {
        Close();
        SetValue(index);
    });
    return true;
}

}  // namespace vireo
