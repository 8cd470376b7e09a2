/*
 * Lists the unclaimed gold rewards and, on purchase, claims them all and shows them in a popup
 * without a chest. Claiming there leads back to OnClaimBack, which removes the offer and runs the
 * callback.
 */
#include "events/pass/BuyPassLastChance.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "events/chest/BoxReward.h"
#include "events/pass/SeasonPass.h"

namespace vireo {

DEFINE_COMPONENT(BuyPassLastChance)

void BuyPassLastChance::Start() {
    closeBtn->OnClick(this, &BuyPassLastChance::OnCloseEvent2);
    buyBtn->OnClick(this, &BuyPassLastChance::BuyGoods);
    for (const RewardStep& step : SeasonPass::Unclaimed({Track::Gold})) {
        const auto item = Instantiate<RewardItem>("Reward/rewardItem", m_panel);
        item->SetScale(0.64f);
        item->InitStep(step);
    }
}

void BuyPassLastChance::OnCloseEvent2() {
    OpenOver("UI/vireopass/BuyPassQuit", Global().UIRoot2);
}

void BuyPassLastChance::BuyGoods() {
    SaveManager::GetVireoData().buyGoldPass = true;
    const List<RewardStep> rewardSteps = SeasonPass::ClaimAll({Track::Gold});
    BoxReward::OpenNoBox(rewardSteps, [end = Bind(&BuyPassLastChance::OnClaimBack)](bool) { end(); });
    SeasonPass::ShareWithTeam();
    // Hidden rather than destroyed, because OnClaimBack still needs the callback held here.
    SetActive(false);
}

void BuyPassLastChance::OnClaimBack() {
    Destroy();
    if (callback) callback(false);
}

/// Asks whether the player really gives the offer up; closing it goes back to the offer.
class BuyPassQuit : public BaseUI {
    COMPONENT(BuyPassQuit, BaseUI)

public:
    ACTIONS(BuyPassQuit, &BuyPassQuit::GiveUp)

private:
    void GiveUp() {
        // Comes first, since closing alone would bring the offer back.
        DropCovered();
        OnCloseEvent();
    }
};
DEFINE_COMPONENT(BuyPassQuit)

}  // namespace vireo
