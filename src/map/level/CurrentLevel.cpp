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

LevelDifficulty Difficulty() {
    return static_cast<LevelDifficulty>(MapManager::GetMapData(Global().curLevel)->difficulty);
}

List<Target> Goals() {
    return GoalsOf(Global().curLevel);
}

List<Target> GoalsOf(int level) {
    return MapManager::GetMapData(level)->targets;
}

}  // namespace vireo::CurrentLevel
