// The pass screen's first opening: claim the first reward, then see the premium offer.

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "engine/io/Prefs.h"
#include "events/pass/VireoPass.h"

namespace vireo {

Routine VireoPass::GuideTip() {
    scrollRect->SetVerticalPosition(0);
    co_await Wait(0.5f);
    Tween tour(scrollRect->content);
    tour.MoveAnchoredY(0, 3).Eased(Ease::InSine).OnComplete(Bind(&VireoPass::GuideClaimFirst));
}

void VireoPass::GuideClaimFirst() {
    gradeTip = GuideCtrl::Create(Global().UIRoot2);
    gradeTip->SetTxt("Welcome to Plomet Pass!\nGet the first reward here!");
    gradeTip->Show(false, {0, 300});
    gradeTip->SetPanelRaycastTarget(true);
    firstFreeItem->SetParent(gradeTip);
    gradeTip->SetJiantouLocal(firstFreeItem->LocalPosition() - Vec2(0, 250));
    firstFreeItem->btnClaim->OnClick(this, &VireoPass::HideGuide);
}

void VireoPass::HideGuide() {
    // Only now: a guide that a kill cut short runs again at the screen's next opening, which the start popup brings.
    SeasonPass::MarkGuideRun();
    UIPopManager::Seen(PopLayerName::VireoPassStart);
    firstFreeItem->btnClaim->clicked.Remove(this, &VireoPass::HideGuide);
    firstFreeItem->SetParent(firstGoldItem->Parent());
    gradeTip->SetActive(false);
}

void VireoPass::GuideNext() {
    if (!std::exchange(isGuide, false)) return;
    m_touchPanel->SetActive(false);
    // The second step would wait for a button that does nothing.
    if (buyGoldPass) return gradeTip->Destroy();

    gradeTip->SetActive(true);
    gradeTip->SetTxt("Activate the Plomet Pass to win premium rewards!");
    gradeTip->Show(false, {0, 0});
    activeObj->SetParent(gradeTip);
    gradeTip->SetJiantouLocal(activeObj->LocalPosition() + Vec2(0, 180));
    gradeTip->SetJiantouRotation(180);
    activeObj->OnClick(this, &VireoPass::HideGuide2);
}

void VireoPass::HideGuide2() {
    activeObj->clicked.Remove(this, &VireoPass::HideGuide2);
    activeObj->SetParent(ban1);
    gradeTip->Destroy();
}

}  // namespace vireo
