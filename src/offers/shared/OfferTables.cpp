/*
 * Turns stored tables into reward packs and merges reward lists. The two loaders differ in folder
 * and table type, yet both yield RewardConfig; RewardsOf flattens a pack into steps, and AllList
 * folds such steps into another list through AddReward.
 */
#include "offers/shared/OfferTables.h"

#include "core/save/RmbUserManager.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

void AddReward(List<RewardStep>& rewards, const RewardStep& added) {
    Log::Info("type {}  num {}", ValueOf(added.type).ToText(), added.num);
    const auto alike = std::ranges::find_if(rewards, [&](const RewardStep& step) {
        // The sign is part of the match: 2 and 3 of a type become 5, -30 and -15 become -45, but 2
        // and -30 stay two steps. A zero matches nothing and is appended.
        return step.type == added.type && ((step.num > 0 && added.num > 0) || (step.num < 0 && added.num < 0));
    });
    if (alike == rewards.end()) return rewards.push_back(added);
    alike->num += added.num;
}

}  // namespace

List<RewardConfig> LoadPacks(std::string_view name) {
    const auto table = Resources::LoadTable<PackRewardConfigs>(fmt::format("UI/pack/configs/{}", name));
    List<RewardConfig> packs;
    for (const PackRewardStep& pack : table.list) packs.push_back({.list = pack.list});
    return packs;
}

List<RewardConfig> LoadShopPacks(std::string_view name) {
    return Resources::LoadTable<ShopConfigs>(fmt::format("Configs/{}", name)).configs;
}

List<RewardStep> RewardsOf(const RewardConfig& pack) {
    List<RewardStep> rewards = pack.list;
    // The list is a copy, so the pack itself stays as it was; zero coins add no step.
    if (pack.coin > 0) rewards.Insert(0, {RewardType::Coin, pack.coin});
    return rewards;
}

void AllList(List<RewardStep>& rewards, const List<RewardStep>& more) {
    for (const RewardStep& step : more) AddReward(rewards, step);
}

int SpendingTier() {
    return RmbUserManager::Instance().rmbLevel;
}

}  // namespace vireo
