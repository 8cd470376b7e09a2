#pragma once

#include "core/base/Countdown.h"
#include "core/base/Periods.h"
#include "core/save/SaveManager.h"

// What the countdowns of the half-week events show. A period with play left over has no time left.

namespace vireo {

/// To the end of a stored `HalfWeek::Half`.
inline int64_t SecondsLeftOfHalf(int half) {
    return half == HalfWeek::Weekend ? SecondsUntilNext(Monday) : SecondsUntilWeekday(Friday);
}

inline int64_t BingoSecondsLeft() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    return progress.bingo_finish ? 0 : SecondsLeftOfHalf(progress.bingo_type);
}

/// Nor has one that is past, which the next map entry renews.
inline int64_t CarnieSecondsLeft() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    const bool isPast = !HalfWeek::Now().Is(progress.carnie_start_day, progress.carnie_type);
    return progress.carnie_finish || isPast ? 0 : SecondsLeftOfHalf(progress.carnie_type);
}

}  // namespace vireo
