#pragma once

#include "core/save/SaveManager.h"

/// The way to the three chests of a half-week, which Rizivodi Div and Christmas Bells share.
namespace vireo::ChestTrack {

/// What must be collected for each chest.
inline constexpr Array<int, 3> claimLv{5, 15, 30};
inline constexpr int kChests = claimLv.Count();

inline int Collected() {
    return SaveManager::GetGameProgress().carnie_progress_lv;
}

inline int Claimed() {
    return SaveManager::GetGameProgress().carnie_reward_index;
}

inline int Reached() {
    return static_cast<int>(std::ranges::count_if(claimLv, [](int needed) { return Collected() >= needed; }));
}

/// The last chest is reached.
inline bool GetFinish() {
    return Reached() == kChests;
}

/// Chests that are reached and not claimed.
inline int CountWaiting() {
    return std::max(Reached() - Claimed(), 0);
}

inline bool IsOver() {
    return Claimed() >= kChests;
}

/// The chest that is being collected for; the last one once all are reached.
inline int NextChest() {
    return std::min(Reached(), kChests - 1);
}

/// How much of the way from the chest before to `NextChest` is done; above 1 past the last.
inline float StepShare() {
    const int from = NextChest() == 0 ? 0 : claimLv[NextChest() - 1];
    return static_cast<float>(Collected() - from) / static_cast<float>(claimLv[NextChest()] - from);
}

}  // namespace vireo::ChestTrack
