// The pass screen's first opening: claim the first reward, then see the premium offer.

#include "core/Core.h"
#include "engine/io/Prefs.h"
#include "events/pass/VireoPass.h"

namespace vireo {

bool VireoPass::TakeGuideTurn() {
    constexpr const char* kSeenPref = "guide_pass_first";
    if (Prefs::HasKey(kSeenPref) || !SeasonPass::ClaimList(Track::Free).empty()) return false;
    Prefs::SetInt(kSeenPref, 1);
    return true;
}

Routine VireoPass::GuideTip() {
    scrollRect->SetVerticalPosition(0);
    co_await Wait(0.5f);
    Tween tour(scrollRect->content);
    tour.MoveAnchoredY(0, 3).Eased(Ease::InSine).OnComplete(Bind(&VireoPass::GuideClaimFirst));
}

void VireoPass::GuideClaimFirst() {
    gradeTip = GuideCtrl::Create(Global().UIRoot2);
    gradeTip->SetTxt("Welcome to Plomet Pass!\nGet the First Reward here!");
    gradeTip->Show(false, {0, 300});
    gradeTip->SetPanelRaycastTarget(true);
    firstFreeItem->SetParent(gradeTip);
    gradeTip->SetJiantouLocal(firstFreeItem->LocalPosition() - Vec2(0, 250));
    firstFreeItem->btnClaim->OnClick(this, &VireoPass::HideGuide);
}

void VireoPass::HideGuide() {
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
