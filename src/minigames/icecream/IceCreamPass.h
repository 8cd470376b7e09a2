#pragma once

#include "core/reward/Reward.h"

/// The ice-cream board's reward track: row i is reached with the ice cream of level i + 1. Its state is in the offers'
/// save.
namespace vireo::IceCreamPass {

enum class Track { Free, Premium };

/// A row's `needs` is its free reward, and `list[0]` its premium one.
BookConfigs LoadRows();
/// A free reward above 100 is so many coins, and any other so many ice creams for the board's queue.
inline bool PaysCoins(const BookStep& row) {
    return row.needs > 100;
}

bool IsReached(int index);
bool IsUnlocked(Track track);
bool IsClaimed(Track track, int index);
bool CanClaim(Track track, int index);
int CountWaiting();

void UnlockPremium();
/// Saves the claim and pays it; false when there is nothing to claim, or no open board to take ice creams.
bool Claim(Track track, int index);

}  // namespace vireo::IceCreamPass
