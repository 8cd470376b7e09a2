/*
 * Offers two fixed packs that continue the level and reports the choice through one of two
 * callbacks. The flags for the goals have to be added before `Start`, which draws the goals once
 * and does not look at the flags again.
 */
#include "offers/level/SecondChanceCtrl.h"

#include "board/MapManager.h"
#include "core/Core.h"
#include "offers/shared/OfferTables.h"

namespace vireo {
namespace {

using enum RewardType;

const RewardConfig kSmallPack{.list = {{Rocket, -30}, {TNT, -30}, {Lightball, -30}}, .coin = 2000};
const RewardConfig kBigPack{
    .list = {{Hammer, 2}, {Cannon, 2}, {Glove, 2}, {Dice, 2}}, .isRemoveAd = true, .coin = 8000};

}  // namespace

DEFINE_COMPONENT(SecondChanceCtrl)

void SecondChanceCtrl::Init(Action onContinue, Action onGiveUp) {
    callBack = std::move(onContinue);
    closeCallBack = std::move(onGiveUp);
}

void SecondChanceCtrl::Start() {
    closeBtn->OnClick(this, &SecondChanceCtrl::OnCloseEvent2);
    Offer(m_smallCard, kSmallPack);
    Offer(m_bigCard, kBigPack);
    InitTarget();
}

void SecondChanceCtrl::InitTarget() {
    const List<Target> goals = MapManager::GetMapData(Global().curLevel)->targets;
    for (int i = 0; i < goals.Count(); ++i) {
        // `m_targetBox` needs a slot for each goal of the level; only the slots in use are
        // switched on here.
        const Ref<Image> slot = m_targetBox[i];
        slot->SetSprite(fmt::format("target/{}", goals[i].type));
        slot->SetActive(true);
        // A goal beyond the end of the flag list is treated as not met.
        if (i < m_targetDone.Count() && m_targetDone[i]) RequireComponent<Image>(slot->Child(0))->SetSprite(m_gouSp[0]);
    }
}

void SecondChanceCtrl::Offer(const Ref<PackCard>& card, const RewardConfig& pack) {
    card->Show(pack);
    card->buyBtn->OnClick(this, [this, pack] { Take(pack); });
}

void SecondChanceCtrl::Take(const RewardConfig& pack) {
    if (IsDoomed()) return;
    AudioManger::PlayButtonSound();
    SaveManager::SaveRewardData(RewardsOf(pack), "second_pack");
    if (pack.isRemoveAd) {
        // Set before the event, so that its listeners find the ads already removed.
        SaveManager::GetWalletData().removeAds = true;
        Trigger(Event::ShowBanner);
    }
    // Destroyed before the callback, so that a further tap on either card or the close button
    // meets a doomed popup and no second callback runs.
    Destroy();
    Trigger(Event::ChangeCoin);
    if (callBack) callBack();
}

void SecondChanceCtrl::OnCloseEvent2() {
    if (IsDoomed()) return;
    Destroy();
    if (closeCallBack) closeCallBack();
}

}  // namespace vireo
