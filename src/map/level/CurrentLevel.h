#pragma once

#include "board/level/MapData.h"

/// The level that is being offered or played, as the screens around it show it.
namespace vireo::CurrentLevel {

/// Past the last level.
bool IsChampionRound();
/// "Level 48" or "Round 3"
std::string Title();
/// The map's picture, such as "bg/2". The level stands before its blurred copy, "bg/2_blur".
std::string Background();
/// A champion round is normal, whichever level it replays.
LevelDifficulty Difficulty();
/// Those of a champion round are the replayed level's.
List<Target> Goals();
List<Target> GoalsOf(int level);

}  // namespace vireo::CurrentLevel
