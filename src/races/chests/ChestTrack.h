#pragma once

#include "core/reward/Unshown.h"
#include "core/save/SaveManager.h"

/// The way to the three chests of a half-week, which Rizivodi Div and Christmas Bells share.
namespace vireo::ChestTrack {

/// What must be collected for each chest.
inline constexpr Array<int, 3> claimLv{5, 15, 30};
inline constexpr int kChests = claimLv.Count();

inline int Collected() {
    return SaveManager::GetGameProgress().carnie_progress_lv;
}

/// Without what a won level has booked and the map has yet to fly in.
inline int Shown() {
    return Unshown::Shown(HeldKind::ChestSteps, Collected());
}

inline int Claimed() {
    return SaveManager::GetGameProgress().carnie_reward_index;
}

inline int Reached(int collected = Collected()) {
    return static_cast<int>(std::ranges::count_if(claimLv, [collected](int needed) { return collected >= needed; }));
}

/// The last chest is reached.
inline bool GetFinish(int collected = Collected()) {
    return Reached(collected) == kChests;
}

/// Chests that are reached and not claimed.
inline int CountWaiting(int collected = Collected()) {
    return std::max(Reached(collected) - Claimed(), 0);
}

inline bool IsOver() {
    return Claimed() >= kChests;
}

/// The chest that is being collected for; the last one once all are reached.
inline int NextChest(int collected = Collected()) {
    return std::min(Reached(collected), kChests - 1);
}

/// How much of the way from the chest before to `NextChest` is done; above 1 past the last.
inline float StepShare(int collected = Collected()) {
    const int next = NextChest(collected);
    const int from = next == 0 ? 0 : claimLv[next - 1];
    return static_cast<float>(collected - from) / static_cast<float>(claimLv[next] - from);
}

}  // namespace vireo::ChestTrack
