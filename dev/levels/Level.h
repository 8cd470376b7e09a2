#pragma once

#include "levels/LevelDraft.h"
#include "levels/Things.h"

namespace vireo::levels {

constexpr int kLevelCount = 5000;
constexpr int kLastTutorialLevel = 20;
constexpr int kLastOpeningLevel = 100;  ///< Up to here every level is hand-made and states its own difficulty.
constexpr int kMinMoves = 15;
constexpr int kMaxMoves = 40;

/// A level as it is shipped, with its source.
struct Level {
    LevelDraft draft;
    MapData map;
    GuideConfig guide;  ///< Without steps if the level has no tutorial.
};

/// Builds `draft`, and pins three pieces if that is needed for the board to open with a move.
Level FinishLevel(LevelDraft draft);

/// What the game makes of a level above `kLastOpeningLevel`, whatever its file says.
LevelDifficulty DifficultyByNumber(int number);

/// A rough count of the moves that the level takes, from what is on its board.
float EstimateWork(const Census& census);

/// A move budget for a level that has not been played yet.
int EstimateBudget(const Level& level);

}  // namespace vireo::levels
