#pragma once

#include "core/reward/Reward.h"
#include "engine/time/DateTime.h"

namespace vireo {

inline constexpr int kSkyRaceLevels = 15;
/// Places of the sky race that are paid, and rows of either race's table.
inline constexpr int kRacePrizes = 3;

/// What the two races have each of their own.
struct RaceKind {
    // Templates.
    const char* button;
    const char* startPopup;
    const char* screen;
    const char* panel;
    const char* stepIcon;
    const char* ownFinish;
    const char* rivalFinish;

    const char* prizeTable;
    /// The range of a rival's seconds for a level; the top is excluded.
    int fastest, slowest;
    Weekday endsOn;

    /// Of the race that the record is about.
    static const RaceKind& Current();

    /// A row of the table, or of its variant with card packs while the album runs.
    List<RewardStep> Prize(int row) const;
    /// Of the period.
    int64_t SecondsLeft() const;
};

}  // namespace vireo
