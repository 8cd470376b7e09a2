#include "map/scene/PageView.h"

#include "core/Core.h"
#include "map/scene/MapPages.h"

namespace vireo {

DEFINE_COMPONENT(PageView)

void PageView::Awake() {
    rect = GetComponent<ScrollView>();
    const Vec2 screen = Screen::CanvasSize();
    const List<Ref<Object>> pages = rect->content->Children();
    const auto count = static_cast<float>(pages.Count());
    rect->content->SetSize({screen.x * count, screen.y});
    for (float index = 0; const Ref<Object>& page : pages) {
        // On a narrow screen the map shrinks its pages, which keep their width and grow taller.
        page->SetSize(screen / Screen::NarrowFactor());
        page->SetAnchoredPosition({screen.x * (index - (count - 1) / 2), 0});
        posList.push_back(index++ / (count - 1));
    }
    pageTo(static_cast<int>(MapPage::Main));
}

void PageView::Start() {
    Listen(this, Event::PageToView, &PageView::gotoPageView);
}

void PageView::Update() {
    if (isDrag || stopMove) return;
    startTime += Time::Delta();
    const float share = startTime * smooting;
    rect->SetHorizontalPosition(Lerp(rect->HorizontalPosition(), targethorizontal, Clamp01(share)));
    stopMove = share >= 1;
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= posList.Count()) return Log::Warning("页码不存在");
    rect->SetHorizontalPosition(posList[index]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
}

void PageView::srollTo(int index) {
    targethorizontal = posList[index];
    startTime = 0;
    isDrag = stopMove = false;
}

void PageView::gotoPageView(int index) {
    AudioManger::PlayButtonSound();
    srollTo(index);
}

int PageView::SnappedPage(float from, float to, float sensitivity, int pages) {
    const auto last = static_cast<float>(pages - 1);
    const float halfPage = 0.5f / last;
    const float position = Clamp01(to + std::clamp((to - from) * sensitivity, -halfPage, halfPage));
    // Halfway goes to the lower page.
    return static_cast<int>(std::ceil(position * last - 0.5f));
}

void PageView::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
    startDragHorizontal = rect->HorizontalPosition();
}

void PageView::OnEndDrag(const PointerEvent&) {
    const int page = SnappedPage(startDragHorizontal, rect->HorizontalPosition(), sensitivity, posList.Count());
    SetPageIndex(page);
    srollTo(page);
    Trigger(Event::RefreshBtn, page);
}

}  // namespace vireo
