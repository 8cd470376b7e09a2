/*
 * Turns the offers over when the map is entered: each one whose saved start day lies in another
 * week has its tier adjusted and its buy flags cleared. They all work on one shared save, changed
 * in place and then written with `SaveData`. The big catch is the exception to an immediate
 * turnover, because a bought cycle with unclaimed coins must be paid out first. Popups are queued
 * and buttons created only after an offer's week has been settled.
 */
#include "offers/PackManager.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/RewardCtrl.h"
#include "engine/io/SaveFile.h"
#include "offers/level/HundredBoxes.h"
#include "offers/weekly/BigCatch.h"

namespace vireo {
namespace {

const SaveFile<PackData> kPackSave{"pack-data.json"};

constexpr int kWeekendLevel = 25;
constexpr int kChooseOneLevel = 64;
constexpr int kHardOfferLevel = 85;
constexpr int kChooseOneWins = 3;
constexpr int kFirstAnnouncedMilestone = 8;
constexpr float kPayoutDelay = 0.5f;

/// Only the numbers of the weeks are compared, not their years.
bool IsNewWeek(DateTime startDay) {
    return Utils::GetWeekOfYear(startDay) != Utils::GetWeekOfYear(DateTime::Now());
}

bool IsWeekend() {
    const Weekday today = DateTime::Now().DayOfWeek();
    return today == Saturday || today == Sunday;
}
// This check and the choose-one pack's are exact opposites, so on a given day only one of the two
// packs applies.
POPUP_CHECKS(WeekendPack, .stillApplies = IsWeekend);
bool IsWeekdays() {
    return !IsWeekend();
}
POPUP_CHECKS(ChooseOnePack, .stillApplies = IsWeekdays);

void LowerTier(int& tier) {
    if (tier > 0) --tier;
}

void StartWeekendWeek(PackData& data) {
    // Must read the flags before they are cleared below. No buy lowers the tier, the second pack
    // raises it up to the top, and the first pack alone leaves it as it is: from tier 3 that gives
    // 2, 4 or 3. The caller saves.
    if (!data.weekend_buy_pack1 && !data.weekend_buy_pack2) LowerTier(data.weekend_rmb_level);
    if (data.weekend_buy_pack2 && data.weekend_rmb_level < TopTier::Weekend) ++data.weekend_rmb_level;
    data.weekend_buy_pack1 = data.weekend_buy_pack2 = false;
    data.weekend_start_day = DateTime::Today();
}

}  // namespace

DEFINE_COMPONENT(PackManager)

PackData& PackManager::GetPackData() {
    return *kPackSave;
}

void PackManager::SaveData() {
    kPackSave.Save();
}

void PackManager::Init(const Ref<Object>& root) {
    InitBigCatchBtn(root);
    InitWeekendBtn(root);
    InitChooseOneBtn(root);
    InitHardLevelOffer();
    HundredBoxes::PayUnopened();
}

void PackManager::InitBigCatchBtn(const Ref<Object>& root) {
    if (Global().curLevel < BigCatch::kFirstLevel) return;
    if (IsNewWeek(GetPackData().bigcatch_start_day)) {
        // While coins are owed the old cycle stays in the save, so its claims and buy flag are
        // still there when `OnClaimBack` counts them. The old start day stays too, so entering the
        // map again before the claim offers the payout again.
        if (const int owed = BigCatchHasReward(); owed > 0) {
            CallAfter(root, kPayoutDelay, [owed] { BigCatchFinsh(owed); });
        } else {
            StartBigCatchCycle();
        }
    }
    Instantiate("UI/pack/BigCatchBtn", root);
}

int PackManager::BigCatchWinOfTheLevel() {
    return Global().curLevel > BigCatch::kFirstLevel ? 1 : 0;
}

void PackManager::CountBigCatchWins(int wins) {
    GetPackData().bigcatch_start_level += wins;
    SaveData();
}

void PackManager::AnnounceBigCatch() {
    const int wins = GetPackData().bigcatch_start_level;
    // Only a count that is exactly at a milestone queues the popup; one that steps over a
    // milestone queues nothing.
    if (wins >= kFirstAnnouncedMilestone && BigCatch::IsMilestone(wins))
        UIPopManager::AddPopList(PopLayerName::BigCatchPack);
}

int PackManager::BigCatchHasReward() {
    const PackData& data = GetPackData();
    // A cycle that was not bought owes nothing, whatever was reached, so `InitBigCatchBtn`
    // replaces it without a payout.
    if (!data.bigcatch_is_buy) return 0;
    int coins = 0;
    for (const BigCatch::Milestone& milestone : BigCatch::Unclaimed(data))
        coins += milestone.coins[BigCatch::Tier(data)];
    return coins;
}

void PackManager::ResetBigCatchData() {
    PackData& data = GetPackData();
    // Has to come before the flag is cleared, or each new cycle would lower the tier, even after a
    // buy.
    if (!data.bigcatch_is_buy) LowerTier(data.bigcatch_buy_count);
    data.bigcatch_is_buy = false;
    data.bigcatch_claim_lv_list.emplace();
    data.bigcatch_start_level = 0;
    data.bigcatch_start_day = DateTime::Today();
}

void PackManager::StartBigCatchCycle() {
    ResetBigCatchData();
    SaveData();
    UIPopManager::AddPopListFirst(PopLayerName::BigCatchPack);
}

void PackManager::BigCatchFinsh(int coinNum) {
    // The number is only what the popup shows, worked out before the delay; `OnClaimBack` decides
    // what is granted.
    const Ref<RewardCtrl> payout = RewardCtrl::Open({.list = {{RewardType::Coin, coinNum}}}, OnClaimBack);
    payout->SetTitle(RewardTitleType::BigCatch);
    payout->detailText->SetText("The week is over. Here are the coins that you had not claimed!");
    payout->SetDetailText();
}

void PackManager::OnClaimBack(bool) {
    // Counted again: the pack's popup may have opened over the payout, and paid some rows itself.
    const int owed = BigCatchHasReward();
    // Only after the count above: the reset clears the buy flag, and the coins owed would come out
    // as 0.
    StartBigCatchCycle();
    SaveManager::SaveRewardData({{RewardType::Coin, owed}}, BigCatch::kSource);
    Trigger(Event::UpdateBigcatchDot);
}

void PackManager::InitWeekendBtn(const Ref<Object>& root) {
    if (Global().curLevel < kWeekendLevel || !IsWeekend()) return;
    PackData& data = GetPackData();
    const int today = DateTime::Now().DayOfYear();
    const bool isNewWeek = IsNewWeek(data.weekend_start_day);
    if (isNewWeek) StartWeekendWeek(data);
    // Cannot return in a new week, as `StartWeekendWeek` has just cleared both flags; the new week
    // therefore always reaches the save below.
    if (data.weekend_buy_pack1 && data.weekend_buy_pack2) return;
    if (isNewWeek || std::exchange(data.weekend_pop_day, today) != today) {
        SaveData();
        UIPopManager::AddPopListFirst(PopLayerName::WeekendPack);
    }
    Instantiate("UI/pack/WeekendBtn", root);
}

void PackManager::InitChooseOneBtn(const Ref<Object>& root) {
    if (Global().curLevel < kChooseOneLevel || IsWeekend()) return;
    PackData& data = GetPackData();
    if (IsNewWeek(data.choose_start_day)) {
        if (!data.choose_buy_pack) LowerTier(data.choose_rmb_level);
        data.choose_buy_pack = false;
        data.choose_start_day = DateTime::Today();
        SaveData();
        Global().winCount = 0;
    }
    if (data.choose_buy_pack) return;
    // Queued at exactly three wins, not from three on. A new week sets the count back to 0, so its
    // popup has to be earned again.
    if (Global().winCount == kChooseOneWins) UIPopManager::AddPopListFirst(PopLayerName::ChooseOnePack);
    Instantiate("UI/pack/ChooseOneBtn", root);
}

void PackManager::InitHardLevelOffer() {
    PackData& data = GetPackData();
    if (Global().curLevel < kHardOfferLevel || !IsNewWeek(data.hard_offer_start_day)) return;
    // At most one of these two lines changes the tier, as they need opposite flags. A bought tier
    // 3 becomes 4, a bought 4 stays, and an unbought 0 stays 0.
    if (!data.hard_offer_buy_pack) LowerTier(data.hard_offer_level);
    if (data.hard_offer_buy_pack && data.hard_offer_level < TopTier::HardLevel) ++data.hard_offer_level;
    data.hard_offer_buy_pack = false;
    data.hard_offer_start_day = DateTime::Today();
    SaveData();
}

void PackManager::ResetIcecreamData() {
    PackData& data = GetPackData();
    data.icecream_open = true;
    data.icecream_shop_is_buy = false;
    // The milk count and the score both begin at 1, not 0. The claim lists are emplaced so that
    // they are present and empty instead of absent.
    data.icecream_milk_count = 1;
    data.icecream_total_score = 1;
    data.icecream_resetDate = true;
    data.icecream_free_claim_list.emplace();
    data.icecream_vip_claim_list.emplace();
    SaveData();
}

}  // namespace vireo
