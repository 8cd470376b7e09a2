/*
 * Tracks which reward rows are reached, unlocked and claimed, and pays them. The score decides how
 * many rows are open, and each track keeps the indices of its claimed rows in the offers' save. A
 * claim is checked, recorded, saved and paid in that order, and then announced by an event.
 */
#include "minigames/icecream/IceCreamPass.h"

#include "core/Core.h"
#include "engine/io/Resources.h"
#include "minigames/icecream/IceCreamScene.h"
#include "offers/PackManager.h"

namespace vireo::IceCreamPass {
namespace {

constexpr const char* kTable = "UI/icecream_merge/IcecreamPassConfigs";

int Score() {
    // A score of 0 counts as 1, so the first row is always reached.
    return std::clamp(PackManager::GetPackData().icecream_total_score, 1, IceCreamRules::kTopLevel);
}

// Gives the list inside the save itself, made empty at first use, so that an index added by Claim
// is stored by the next SaveData.
List<int>& Claims(Track track) {
    PackData& pack = PackManager::GetPackData();
    std::optional<List<int>>& list =
        track == Track::Free ? pack.icecream_free_claim_list : pack.icecream_vip_claim_list;
    return list ? *list : list.emplace();
}

void Pay(Track track, const BookStep& row) {
    // The first entry exists, as LoadRows throws on a row without one.
    if (track == Track::Premium) return SaveManager::SaveRewardData({row.list[0]}, "buy_race_pass");
    if (PaysCoins(row)) return SaveManager::SaveRewardData({{RewardType::Coin, row.needs}}, "icecream_merge_free");
    IceCreamScene::Instance()->AddremovedElements(row.needs);
}

}  // namespace

BookConfigs LoadRows() {
    const auto table = Resources::LoadTable<BookConfigs>(kTable);
    if (std::ranges::any_of(table.list, [](const BookStep& row) { return row.list.empty(); }))
        throw Error("{} has a row without a premium reward", kTable);
    return table;
}

bool IsReached(int index) {
    return index < Score();
}

bool IsUnlocked(Track track) {
    return track == Track::Free || PackManager::GetPackData().icecream_shop_is_buy;
}

bool IsClaimed(Track track, int index) {
    return Claims(track).Contains(index);
}

bool CanClaim(Track track, int index) {
    return IsReached(index) && IsUnlocked(track) && !IsClaimed(track, index);
}

// With a score of 3 and nothing claimed this gives 3, or 6 once the premium track is bought.
int CountWaiting() {
    int count = 0;
    for (int index = 0; index < Score(); ++index)
        count += CanClaim(Track::Free, index) + CanClaim(Track::Premium, index);
    return count;
}

void UnlockPremium() {
    Log::Info("解锁领奖");
    PackManager::GetPackData().icecream_shop_is_buy = true;
    PackManager::SaveData();
    Trigger(Event::IcecreamMergeShop);
}

bool Claim(Track track, int index) {
    if (!CanClaim(track, index) || !IceCreamScene::Instance()) return false;
    // Loaded before the claim is recorded, so a table that throws leaves the row claimable.
    const BookStep row = LoadRows().list[index];
    Claims(track).push_back(index);
    // Saved before the payment, so that a kill between the two cannot let the row be paid twice.
    PackManager::SaveData();
    Pay(track, row);
    Trigger(Event::IcecreamMergeShop);
    return true;
}

}  // namespace vireo::IceCreamPass
