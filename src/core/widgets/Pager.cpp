/*
 * Brings a scroll view to rest on whole pages, either at once or by an ease that a subclass
 * advances frame by frame. Beginning a drag blocks the ease until `srollTo` picks a new target.
 */
#include "core/widgets/Pager.h"

#include "engine/Engine.h"

namespace vireo {

DEFINE_COMPONENT(Pager)

void Pager::Awake() {
    rect = RequireComponent<ScrollView>(this);
}

void Pager::pageTo(int index) {
    if (index < 0 || index >= posList.Count()) return Log::Warning("页码不存在");
    rect->SetHorizontalPosition(posList[index]);
    SetPageIndex(index);
}

void Pager::SetPageIndex(int index) {
    // The new index is stored before the callback runs, and setting the same page again stays
    // silent.
    if (std::exchange(currentPageIndex, index) != index && OnPageChanged) OnPageChanged(index);
}

void Pager::srollTo(int index) {
    targethorizontal = posList[index];
    startTime = 0;
    isDrag = stopMove = false;
}

bool Pager::EaseOn() {
    if (isDrag || stopMove) return false;
    startTime += Time::Delta();
    const float share = startTime * smooting;
    // It starts from the current position each frame, so it closes in faster than a plain lerp. At
    // `smooting` 4 the share reaches 1 after 0.25 s and lands exactly on the target.
    rect->SetHorizontalPosition(std::lerp(rect->HorizontalPosition(), targethorizontal, Clamp01(share)));
    stopMove = share >= 1;
    return stopMove;
}

int Pager::SnappedPage(float from, float to, float sensitivity, int pages) {
    const auto last = static_cast<float>(pages - 1);
    const float halfPage = 0.5f / last;
    // The drag's push is capped at half a page. With 5 pages, a drag from 0.25 to 0.35 at
    // sensitivity 1 gives 0.45, which is 1.8 pages in and snaps to page 2.
    const float position = Clamp01(to + std::clamp((to - from) * sensitivity, -halfPage, halfPage));
    // Halfway goes to the lower page.
    return static_cast<int>(std::ceil(position * last - 0.5f));
}

int Pager::DraggedToPage() const {
    return SnappedPage(startDragHorizontal, rect->HorizontalPosition(), sensitivity, posList.Count());
}

void Pager::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
    startDragHorizontal = rect->HorizontalPosition();
}

}  // namespace vireo
