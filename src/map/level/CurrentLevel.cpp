/*
 * Answers what the screens ask about a level, working it out from `Global().curLevel` and the map
 * data at each call, so nothing here needs refreshing when the level changes.
 */
#include "map/level/CurrentLevel.h"

#include "board/MapManager.h"
#include "core/Core.h"

namespace vireo::CurrentLevel {

bool IsChampionRound() {
    return Global().curLevel > GameConfig::MaxLevel;
}

std::string Title() {
    if (IsChampionRound()) return fmt::format("Round {}", SaveManager::GetWalletData().championLv);
    return fmt::format("Level {}", Global().curLevel);
}

std::string Background() {
    constexpr Array<int, 4> kLastLevelsOfBands{50, 200, 500, 1000};
    if (IsChampionRound()) return "bg/champion";
    // Level 50 has passed no band and gives "bg/1", 51 gives "bg/2" and 1001 gives "bg/5".
    const auto passed = std::ranges::count_if(kLastLevelsOfBands, [](int last) { return Global().curLevel > last; });
    return fmt::format("bg/{}", passed + 1);
}

LevelDifficulty Difficulty() {
    return static_cast<LevelDifficulty>(MapManager::GetMapData(Global().curLevel)->difficulty);
}

List<Target> Goals() {
    return GoalsOf(Global().curLevel);
}

List<Target> GoalsOf(int level) {
    // The map is dereferenced at once, so `level` must be one that `GetMapData` can supply.
    return MapManager::GetMapData(level)->targets;
}

}  // namespace vireo::CurrentLevel
