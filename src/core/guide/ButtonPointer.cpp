#include "core/guide/ButtonPointer.h"

#include "core/base/Global.h"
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

bool NoPopupIsOpen() {
    return UIManager::GetListCount() == 0;
}

}  // namespace

void ButtonPointer::Show(const Ref<Object>& button, std::string text, Action onTapElsewhere) {
    if (gradeTip || !IsInSight(button)) return;
    gradeTip = GuideCtrl::Create(Global().UIRoot2);
    gradeTip->Show(onTapElsewhere != nullptr, kFramePosition);
    gradeTip->SetTxt(std::move(text), std::move(onTapElsewhere));
    gradeTip->SetPanelRaycastTarget(true);

    m_button = button;
    parentTran = button->Parent();
    m_siblingIndex = button->SiblingIndex();
    button->SetParent(gradeTip);
    gradeTip->SetJiantouLocal(button->LocalPosition() + kArrowOffset);
}

void ButtonPointer::Hide() {
    if (!gradeTip) return;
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
