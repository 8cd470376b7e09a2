#include "offers/shared/PageCtrl.h"

#include "core/base/EventManager.h"
#include "engine/base/Log.h"

namespace vireo {
namespace {

constexpr Array<float, 2> kPagePositions{0, 1};
constexpr float kHalfPage = 0.5f;
constexpr float kFlipSeconds = 5;

}  // namespace

DEFINE_COMPONENT(PageCtrl)

void ShowPageDots(const List<Ref<Image>>& dots, const List<Sprite>& sprites, int page) {
    for (int dot = 0; dot < dots.Count(); ++dot) dots[dot]->SetSprite(sprites[dot == page ? 0 : 1]);
}

void PageCtrl::Awake() {
    rect = RequireComponent<ScrollView>(this);
}

void PageCtrl::Update() {
    if (!isDrag && !stopMove) EaseOn();
    totalTime += Time::Delta();
    if (totalTime <= kFlipSeconds) return;
    totalTime = 0;
    RefreshPage();
}

void PageCtrl::EaseOn() {
    startTime += Time::Delta();
    const float share = startTime * smooting;
    rect->SetHorizontalPosition(std::lerp(rect->HorizontalPosition(), targethorizontal, Clamp01(share)));
    if (share < 1) return;
    stopMove = true;
    totalTime = 0;
    Log::Info("stopMove!!");
}

void PageCtrl::pageTo(int index) {
    if (index < 0 || index >= kPagePositions.Count()) return Log::Warning("页码不存在");
    rect->SetHorizontalPosition(kPagePositions[index]);
    SetPageIndex(index);
}

void PageCtrl::SetPageIndex(int index) {
    if (std::exchange(currentPageIndex, index) == index) return;
    if (OnPageChanged) OnPageChanged(index);
    Trigger(Event::ScrollDotIndex, index);
}

void PageCtrl::srollTo(int index) {
    targethorizontal = kPagePositions[index];
    currentPageIndex = index;
    startTime = 0;
    isDrag = stopMove = false;
}

void PageCtrl::RefreshPage() {
    srollTo(currentPageIndex == 0 ? 1 : 0);
    Trigger(Event::ScrollDotIndex, currentPageIndex);
}

void PageCtrl::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
    startDragHorizontal = rect->HorizontalPosition();
}

void PageCtrl::OnEndDrag(const PointerEvent&) {
    const float position = rect->HorizontalPosition();
    const float momentum = std::clamp((position - startDragHorizontal) * sensitivity, -kHalfPage, kHalfPage);
    const int page = position + momentum > kHalfPage ? 1 : 0;
    SetPageIndex(page);
    srollTo(page);
}

}  // namespace vireo
