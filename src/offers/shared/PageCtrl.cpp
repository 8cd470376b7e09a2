/*
 * Moves a two-page carousel by timer or by drag and reports the page through
 * Event::ScrollDotIndex. Both ways go through srollTo, which stores the page, and a drag also
 * resets the timer that leads to the next flip.
 */
#include "offers/shared/PageCtrl.h"

#include "core/base/EventManager.h"
#include "engine/base/Log.h"

namespace vireo {
namespace {

constexpr float kFlipSeconds = 5;

}  // namespace

DEFINE_COMPONENT(PageCtrl)

void ShowPageDots(const List<Ref<Image>>& dots, const List<Sprite>& sprites, int page) {
    for (int dot = 0; dot < dots.Count(); ++dot) dots[dot]->SetSprite(sprites[dot == page ? 0 : 1]);
}

void PageCtrl::Awake() {
    Pager::Awake();
    posList = {0.f, 1.f};
}

void PageCtrl::Update() {
    if (EaseOn()) {
        totalTime = 0;
        Log::Info("stopMove!!");
    }
    totalTime += Time::Delta();
    if (totalTime <= kFlipSeconds) return;
    totalTime = 0;
    RefreshPage();
}

void PageCtrl::SetPageIndex(int index) {
    if (index == currentPageIndex) return;
    Pager::SetPageIndex(index);
    Trigger(Event::ScrollDotIndex, index);
}

void PageCtrl::srollTo(int index) {
    Pager::srollTo(index);
    currentPageIndex = index;
}

void PageCtrl::RefreshPage() {
    srollTo(currentPageIndex == 0 ? 1 : 0);
    Trigger(Event::ScrollDotIndex, currentPageIndex);
}

void PageCtrl::OnEndDrag(const PointerEvent&) {
    const int page = DraggedToPage();
    // This has to come before srollTo, which stores the page: SetPageIndex would then find nothing
    // changed and send no event. A drag that ends on the same page only eases back.
    SetPageIndex(page);
    srollTo(page);
}

}  // namespace vireo
