#pragma once

namespace vireo {

/// The piggy bank's amounts, which follow the player's spending tier.
struct PiggyTier {
    /// A win adds at least `minGain` and less than `maxGain`.
    int minGain, maxGain;
    int buyMinimum;
    int full;

    static PiggyTier Current();
};

/// Adds a won level's coins to the bank.
void FeedPiggyBank();

}  // namespace vireo
