#pragma once

#include "core/reward/Reward.h"

namespace vireo {

/// The packs of a table under "UI/pack/configs/". Their coins are steps of the list.
List<RewardConfig> LoadPacks(std::string_view name);
/// The packs of a table under "Configs/".
List<RewardConfig> LoadShopPacks(std::string_view name);

/// The pack's coins, and then its list.
List<RewardStep> RewardsOf(const RewardConfig& pack);
/// Adds `more` to `rewards`. Counts of one kind are summed and so are its unlimited minutes, but the two stay apart.
void AllList(List<RewardStep>& rewards, const List<RewardStep>& more);

/// From 0; it shifts the tier that some offers show.
int SpendingTier();

}  // namespace vireo
