/*
 * Shows a long list with few objects: `m_rows` maps an index to the object that shows it, and
 * `m_spare` holds objects waiting for reuse. ShowRowsInView runs each frame and after every jump;
 * it recycles rows that have left the view and has the provider fill the missing ones.
 */
#include "engine/ui/controls/ListView.h"

#include "engine/scene/Scene.h"

namespace vireo {

DEFINE_COMPONENT(ListView)

void ListView::Init(Owner owner, int count, Provider provider) {
    m_owner = std::move(owner);
    m_provider = std::move(provider);
    SetCount(count);
}

void ListView::SetCount(int count) {
    m_count = std::max(count, 0);
    // Rows of 50 with spacing 10 and padding 5 have a pitch of 60; three of them need 3 * 60 - 10
    // + 10 = 180.
    const float height = std::max(m_count * Pitch() - spacing, 0.f) + 2 * padding;
    content->Place() = {.sizeDelta{0, height}, .anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5f, 1}};
    StopMovement();
    RefreshRows();
}

void ListView::RefreshRows() {
    // An empty range: no index lies within 0 to -1, so all rows become spare and are filled again.
    RecycleOutside(0, -1);
    ShowRowsInView();
}

void ListView::ScrollToRow(int index) {
    StopMovement();
    content->SetAnchoredPosition({0, std::clamp(index * Pitch(), 0.f, Range().y)});
    ShowRowsInView();
}

Ref<Object> ListView::RowAt(int index) const {
    const auto found = m_rows.find(index);
    return found != m_rows.end() && found->second->IsActiveSelf() ? found->second : nullptr;
}

void ListView::Awake() {
    ScrollView::Awake();
    item->SetActive(false);
}

void ListView::LateUpdate() {
    ScrollView::LateUpdate();
    ShowRowsInView();
}

float ListView::Pitch() const {
    // At least 1, because ShowRowsInView divides by it.
    return std::max(item->LocalRect().Size().y + spacing, 1.f);
}

void ListView::ShowRowsInView() {
    // Rows of a hidden list would be filled before they have woken; they wait for its showing.
    if (!m_owner || !IsActive()) return;
    const float scrolled = content->AnchoredPosition().y - padding;
    // With a pitch of 60 and a view of 200, scrolling by 130 shows rows 2 to 5.
    const int first = std::max(FloorToInt(scrolled / Pitch()), 0);
    const int last = std::min(FloorToInt((scrolled + LocalRect().Size().y) / Pitch()), m_count - 1);
    RecycleOutside(first, last);
    // The count is read again on each pass because the provider may shrink the list while it fills
    // a row.
    for (int index = first; index <= last && index < m_count; ++index) {
        if (!m_rows.contains(index)) Fill(index);
    }
    // Hidden only now, so that a row reused in this pass is not switched off in between.
    for (const Ref<Object>& row : m_spare) row->SetActive(false);
}

void ListView::RecycleOutside(int first, int last) {
    std::erase_if(m_rows, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (row && (index < first || index > last)) m_spare.push_back(row);
        return !row || index < first || index > last;
    });
    std::erase(m_spare, Ref<Object>());
}

void ListView::Fill(int index) {
    if (m_spare.empty()) m_spare.push_back(Clone(item, content));
    const Ref<Object> row = m_rows[index] = m_spare.back();
    m_spare.pop_back();

    Placement& place = row->Place();
    place.anchorMin.y = place.anchorMax.y = 1;
    place.sizeDelta.y = item->LocalRect().Size().y;
    // For index 2, pitch 60, height 50, padding 5 and a central pivot this is -5 - 120 - 25 =
    // -150.
    place.anchoredPosition.y = -padding - index * Pitch() - place.sizeDelta.y * (1 - place.pivot.y);
    row->SetActive(true);
    bool filled = false;
    Guarded([&] { filled = m_provider(index, row); });
    // A refused row stays in `m_rows`, inactive, so the provider is not asked again every frame.
    row->SetActive(filled);
}

}  // namespace vireo
