/*
 * Lays the pages side by side, opens on Main and keeps pager and bottom bar in step. A drag picks
 * its page here and reports it through Event::RefreshBtn; if the page has changed, the bar answers
 * with Event::PageToView, which brings the click sound.
 */
#include "map/scene/PageView.h"

#include "core/Core.h"
#include "map/scene/MapPages.h"

namespace vireo {

DEFINE_COMPONENT(PageView)

void PageView::Awake() {
    Pager::Awake();
    const Vec2 screen = Screen::CanvasSize();
    const List<Ref<Object>> pages = rect->content->Children();
    const auto count = static_cast<float>(pages.Count());
    rect->content->SetSize({screen.x * count, screen.y});
    for (float index = 0; const Ref<Object>& page : pages) {
        // On a narrow screen the map shrinks its pages, which keep their width and grow taller.
        page->SetSize(screen / Screen::NarrowFactor());
        // With five pages, the first is centred two screens to the left and the third at 0.
        page->SetAnchoredPosition({screen.x * (index - (count - 1) / 2), 0});
        // Scroll positions run from 0 to 1, so five pages give 0, 0.25, 0.5, 0.75 and 1. At least
        // two pages are needed for the division.
        posList.push_back(index++ / (count - 1));
    }
    pageTo(static_cast<int>(MapPage::Main));
}

void PageView::Start() {
    Listen(this, Event::PageToView, &PageView::gotoPageView);
}

void PageView::gotoPageView(int index) {
    AudioManger::PlayButtonSound();
    srollTo(index);
}

void PageView::OnEndDrag(const PointerEvent&) {
    const int page = DraggedToPage();
    SetPageIndex(page);
    srollTo(page);
    Trigger(Event::RefreshBtn, page);
}

}  // namespace vireo
