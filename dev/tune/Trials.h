#pragma once

#include "levels/LevelSet.h"

namespace vireo::levels {

struct PlayOptions {
    LevelRange range;
    int attempts = 10;
    /// Of hard and super-hard levels, which are few and so need more for the same precision; 0 for the same number.
    int hardAttempts = 0;
    /// Goes on with a level, up to this many attempts, until it has been won once.
    int untilWon = 0;
    int every = 1;
    uint64_t seed = 1;
    int workers = 0;
};

/// Has the bot play the built levels and prints a CSV row for each. False after any stall or error.
bool PlayLevels(const PlayOptions& options);

/// Sets the levels' move budgets from the bot's play, giving a generated level a new seed when no budget within the
/// limits suits it. The table is saved as it goes. False after any stall or error, whose level is left as it was.
bool TuneLevels(LevelSet& levels, LevelRange range, int workers);

/// Reads the templates and rigs once, so that the workers inherit them.
void WarmUp();

}  // namespace vireo::levels
