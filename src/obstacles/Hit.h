#pragma once

#include "board/level/Kinds.h"

namespace vireo {

/// The `type` of a hit by a special piece, a booster or a blast; any other is the colour of a match.
inline constexpr int kSpecialHit = 0;
/// Seconds until a freed cell refills.
inline constexpr float kRefillDelay = 0.3f;

/// One hit on one cell.
struct Hit {
    int r = 0, c = 0;
    int type = kSpecialHit;
    float tt = 0;          ///< its delay within its wave
    int specialIndex = 0;  ///< its explosion's id, or 0

    float RefillDelay() const { return tt + kRefillDelay; }
    float ClearTime() const { return tt + 0.2f; }
    /// Counts one item, which sets off from the cell that was hit.
    void Count(Goal goal) const;
};

}  // namespace vireo
