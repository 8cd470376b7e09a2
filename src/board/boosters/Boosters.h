#pragma once

#include "board/level/MapData.h"
#include "core/reward/Reward.h"

namespace vireo {

/// One of the boosters in the bar under the board.
struct BoosterInfo {
    RewardType type;
    int unlockLevel;  ///< where it is taught, and free
    const char* title;
    const char* description;
};

inline constexpr int kBoosterCount = 4;
/// In the bar's order.
inline constexpr Array<BoosterInfo, kBoosterCount> kBoosters{{
    {RewardType::Hammer, 8, "Hammer", "Destroy one selected object on the screen!"},
    {RewardType::Glove, 14, "Glove", "Clear a selected row on the screen!"},
    {RewardType::Cannon, 17, "Cannon", "Clear a selected column on the screen!"},
    {RewardType::Dice, 19, "Dice", "Reset all the objects on the screen!"},
}};
inline constexpr int kDiceIndex = 3;

/// The place in the bar of the booster that this level unlocks, or -1.
int BoosterUnlockedAt(int level);

/// Plays the booster's animation and then lets it act on the cell, its row, its column or the board.
void ApplyBooster(RewardType type, CellPos cell);

}  // namespace vireo
