/*
 * Shows progress as a bar, by width or image fill, and as a ring whose fill runs between two set
 * limits. The bar's widths all derive from one remembered full size.
 */
#include "core/widgets/Progress.h"

#include "core/popup/UIPopManager.h"
#include "engine/anim/Tween.h"

namespace vireo {

DEFINE_COMPONENT(LoadBarCtrl)
DEFINE_COMPONENT(CircleProgress)

Vec2 LoadBarCtrl::KeepFullSize() {
    // Recorded once, before the first resize; measuring again later would take a shortened bar for
    // the full one.
    if (!m_fullSize) m_fullSize = Size();
    return *m_fullSize;
}

void LoadBarCtrl::SetPercent(float percent) {
    m_percent = Clamp01(percent);
    if (m_image_type == kFilledImage) return GetComponent<Image>()->SetFill(m_percent);
    SetSize({KeepFullSize().x * m_percent, Size().y});
}

void LoadBarCtrl::FillPercent(float percent, float seconds) {
    // The stored share is the target from the start, while the width is still moving. A 300-wide
    // bar at 0.25 ends 75 wide.
    m_percent = Clamp01(percent);
    Tween(this).Size(KeepFullSize() * Vec2(m_percent, 1), seconds);
}

void CircleProgress::SetProgress(float progress) {
    m_curProgress = std::min(progress, 1.f);
    m_circleImage->SetFill(Lerp(m_startRotate, m_endRotate, m_curProgress));
}

void CircleProgress::SetDotNum(int num) {
    dotnumText->Parent()->SetActive(num > 0);
    dotnumText->SetText(num);
}

Routine CircleProgress::CircleRoll(float progress) {
    constexpr int kFrames = 20;
    // The routine is the caller's, which may outlive the ring.
    const Ref<CircleProgress> ring = this;
    if (progress >= 1) UIPopManager::AddPopListFirst(PopLayerName::VireoPassUI);
    const float target = std::min(progress, 1.f);
    co_await Wait(0.4f);
    // Worked out after the wait, so progress set in the meantime counts. From 0.2 to 0.8 each
    // frame adds 0.03.
    const float step = (target - ring->m_curProgress) / kFrames;
    for (int frame = 0; frame < kFrames; ++frame) {
        ring->SetProgress(ring->m_curProgress + step);
        co_await NextFrame();
    }
    // Twenty float additions may miss the target slightly, so it is set exactly at the end.
    ring->SetProgress(target);
}

}  // namespace vireo
