/*
 * Points a guide at a button by moving the button itself onto the guide, and later puts it back.
 * `Show` notes the parent and sibling index that `Hide` restores, and `gradeTip` marks a guide as
 * up, so a second `Show` or `Hide` does nothing. `AfterPopups` separately waits for a moment
 * without popups.
 */
#include "core/guide/ButtonPointer.h"

#include "core/popup/BaseUI.h"
#include "core/popup/UIManager.h"
#include "engine/scene/Screen.h"

namespace vireo {
namespace {

constexpr Vec2 kFramePosition{0, 50};
constexpr Vec2 kArrowOffset{0, -180};

bool IsInSight(const Ref<Object>& object) {
    const Rect canvas = Rect::Around({0, 0}, Screen::CanvasSize());
    return object->IsActive() && canvas.Contains(object->WorldPosition() * kCanvasPerWorld);
}

bool HoldsPopup(const Ref<Object>& root) {
    return root && root->GetComponentInChildren<BaseUI>();
}

/// One that the player has opened may not be in the queue.
bool NoPopupIsOpen() {
    return UIManager::GetListCount() == 0 && !HoldsPopup(Global().UIRoot) && !HoldsPopup(Global().UIRoot2);
}

}  // namespace

void ButtonPointer::Show(const Ref<Object>& button, std::string text, Action onTapElsewhere) {
    if (gradeTip || !IsInSight(button)) return;
    gradeTip = GuideCtrl::Create(Global().UIRoot2);
    gradeTip->Show(onTapElsewhere != nullptr, kFramePosition);
    gradeTip->SetTxt(std::move(text), std::move(onTapElsewhere));
    gradeTip->SetPanelRaycastTarget(true);

    m_button = button;
    // Noted before `SetParent`, which changes the parent.
    parentTran = button->Parent();
    m_siblingIndex = button->SiblingIndex();
    button->SetParent(gradeTip);
    // Read after the move, so the position is relative to the guide.
    gradeTip->SetJiantouLocal(button->LocalPosition() + kArrowOffset);
}

void ButtonPointer::Hide() {
    if (!gradeTip) return;
    // Moved out first, because the button is still a child of the guide destroyed below.
    m_button->SetParent(parentTran);
    m_button->SetSiblingIndex(m_siblingIndex);
    std::exchange(gradeTip, {})->Destroy();
}

Routine AfterPopups(float seconds) {
    // Looks again after the wait, because one popup's end is often the next one's cue.
    do {
        co_await Until(NoPopupIsOpen);
        co_await Wait(seconds);
    } while (!NoPopupIsOpen());
}

}  // namespace vireo
