/*
 * Sizes a blind to its rectangle of cells, hangs leaves and a lock on it in Init, and counts the
 * quota down in SetTarget.
 */
#include "obstacles/layers/CurtainWindow.h"

#include "board/BoardGrids.h"

namespace vireo {
namespace {

constexpr int kLeavesPerRow = 3;
constexpr int kRowsForChains = 3;
constexpr float kLinkLength = 25;
constexpr float kLockDrop = 42;

/// Repeats `model` below itself.
void Stack(const Ref<Object>& model, int copies, float step) {
    for (int i = 1; i <= copies; ++i)
        Clone(model, model->Parent())->SetAnchoredPosition(model->AnchoredPosition() - Vec2(0, step * i));
}

}  // namespace

DEFINE_COMPONENT(CurtainWindow)

void CurtainWindow::Init(const WindowSpec& spec) {
    m_quota.Reset(spec.wants, spec.count);
    // Codes count from 1 and the list from 0; the shell has the last place.
    m_lockObj->SetSprite(spec.wants == Goal::Shell ? m_lockSps.back() : m_lockSps[Code(spec.wants) - 1]);
    m_numText->SetText(spec.count);
    SetSize(Vec2(spec.size.columns, spec.size.rows) * kCellSize + Vec2(4, 2));
    // The model is the first leaf, so two rows take 3 * 2 - 1 = 5 copies.
    Stack(m_leafItem, kLeavesPerRow * spec.size.rows - 1, kCellSize / kLeavesPerRow);
    HangLock(spec.size.rows);
}

void CurtainWindow::HangLock(int rows) {
    if (rows == 1) m_lockObj->SetScale(0.8f);
    if (rows < kRowsForChains) return m_lockObj->SetAnchoredPosition({0, -kCellSize / 2 * rows});
    m_lockObj->SetAnchoredPosition({0, -kLinkLength * rows - kLockDrop});
    for (const Ref<Object>& chain : {m_tielian0, m_tielian1}) {
        chain->SetActive(true);
        // Each chain keeps its first link, so three rows show four.
        Stack(chain->Child(0), rows, kLinkLength);
    }
}

void CurtainWindow::SetTarget() {
    m_numText->SetText(--m_quota.m_num);
    // The number falls even while the lock still swings; just the second swing is dropped.
    if (m_lockAction.IsRunning()) return;
    m_lockAction = Tween(m_lockObj).Rotate(3, 0.1f).Then().Rotate(-2, 0.1f).Then().Rotate(0, 0.1f);
}

}  // namespace vireo
