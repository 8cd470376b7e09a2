#pragma once

#include "core/reward/Reward.h"

/// The three boxes of the hundred-level pack. Buying the first earns the other two, even if the app stops meanwhile.
namespace vireo::HundredBoxes {

/// At each opening of the pack: a tier up when the last one was bought, else a tier down.
void StepTier();
/// What each box of the current tier holds.
List<RewardStep> Contents();

/// Marks the pack bought and pays its first box.
void Buy();
void OpenFreeBox();
void PayUnopened();

}  // namespace vireo::HundredBoxes
