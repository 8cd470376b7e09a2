#pragma once

// What the end of a level means for the events around it. A won level books all it earns in the frame its win is
// saved; the win screen and the map's return sequence only show it.

namespace vireo {

inline constexpr int kLongestStreak = 3;

/// The level's coins and its book points, with the multiple and the double reward already applied to the points.
/// `GameProgress::get_item_count` holds the level's multiple. Analytics is not told of the coins. With the shares that
/// other saves keep (the duel's hits, the rescue's counts, the minigames' supply, the big catch's count); queues the
/// big catch's popup at its milestones.
void BookWonLevel(int coins, int bookPoints);
/// Whether a win that leaves `level` the next to play has passed a hundred-level mark, and owes its pack.
bool PassesHundredLevelMark(int level);
/// Books a lost or given-up level in the frame that decides it; on disk by the frame's end.
void BookLostLevel();

/// What a won level's bonus phase has earned so far, with what its moves not yet converted pay if it ends now.
struct BonusEarnings {
    int coins = 0;
    int bookPoints = 0;
    int duelHits = 0;
    int taskCount = 0;
    // The animal rescue's counts.
    int greenPieces = 0;
    int rockets = 0;
    int tnt = 0;
    int lightBalls = 0;
};

/// Kept in the owed record until the phase ends.
void KeepBonusEarnings(const BonusEarnings& earned);
/// Pays what `KeepBonusEarnings` kept, once: when the bonus phase ends, or at the next map entry after the app was
/// stopped in it. Then nothing is owed. It does not tell analytics of the coins.
void PayBonusEarnings();

}  // namespace vireo
