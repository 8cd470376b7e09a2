/*
 * Reads and checks level files, keeps the latest record and rates levels by difficulty. A level
 * past the last one is served from a drawn file, and that draw holds until EndAttempt clears it.
 * The cache is keyed by the level asked for, not by the file that was read.
 */
#include "board/MapManager.h"

#include "board/level/LevelCheck.h"
#include "core/base/GameConfig.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

/// Up to here a level's file says how hard it is; beyond, its last digit does.
constexpr int kLastHandRatedLevel = 100;
constexpr int kHardDigit = 5, kSuperHardDigit = 9, kRoundDigit = 0;
constexpr int kFirstReplayDecade = 5;

// Level 125 is hard, 129 super hard and 130 normal.
int DifficultyByDigit(int level) {
    if (level % 10 == kHardDigit) return Code(LevelDifficulty::Hard);
    return Code(level % 10 == kSuperHardDigit ? LevelDifficulty::SuperHard : LevelDifficulty::Normal);
}

// A drawn decade of 7 with digit 5 gives level 75; nothing below level 50 is drawn.
int DrawLevelEndingIn(int digit) {
    return 10 * Random::Range(kFirstReplayDecade, GameConfig::MaxLevel / 10) + digit;
}

MapData ReadLevel(int level) {
    const std::string name = fmt::format("maps/map{}", level);
    try {
        MapData map = FromJson<MapData>(Resources::ReadText(name), name);
        // Throwing sends an invalid level down the same path as an unreadable one: logged, then an
        // empty record.
        if (const auto fault = FindLevelFault(map)) throw Error("{}", *fault);
        if (level > kLastHandRatedLevel && DifficultyByDigit(level) > 0) map.difficulty = DifficultyByDigit(level);
        return map;
    } catch (const std::exception& error) {
        Log::Error("cannot load the level file {}: {}", name, error.what());
        return {};
    }
}

}  // namespace

std::shared_ptr<const MapData> MapManager::GetMapData(int level) {
    MapManager& self = Instance();
    if (self.curMapData && self.curLevel == level) return self.curMapData;

    const bool isReplay = level > GameConfig::MaxLevel;
    MapData map = ReadLevel(isReplay ? GetReplayLevel() : level);
    // ReadLevel may have rated the drawn file as hard by its last digit, so this has to come after
    // it.
    if (isReplay) map.difficulty = Code(LevelDifficulty::Normal);
    self.curLevel = level;
    return self.curMapData = std::make_shared<const MapData>(std::move(map));
}

int MapManager::GetDifficulty(int level) {
    if (level > GameConfig::MaxLevel) return Code(LevelDifficulty::Normal);
    // Up to level 100 this goes through GetMapData and can replace the cached level. Holders of
    // the earlier record keep it alive through their shared pointer.
    return level > kLastHandRatedLevel ? DifficultyByDigit(level) : GetMapData(level)->difficulty;
}

int MapManager::GetDifficulty() {
    return GetDifficulty(SaveManager::GetWalletData().curLevel);
}

int MapManager::GetReplayLevel() {
    int& level = Instance().m_replayLevel;
    // Zero means that nothing is drawn yet; it can't be mistaken for a draw, as those start at 50.
    if (level == 0) level = GetRandomLv();
    return level;
}

void MapManager::EndAttempt() {
    MapManager& self = Instance();
    self.m_replayLevel = 0;
    // The next attempt may ask for the same number but must get a newly drawn file, which a cached
    // record would prevent.
    if (self.curLevel > GameConfig::MaxLevel) DropCache();
}

int MapManager::GetRandomLv() {
    switch (SaveManager::GetWalletData().championLv % 10) {
        case kHardDigit: return GetRandomHardLv();
        case kSuperHardDigit: return GetRandomSuperLv();
        case kRoundDigit: return GetRandomPVPLv();
        default: return GetRandomNomalLv();
    }
}

int MapManager::GetRandomHardLv() {
    return DrawLevelEndingIn(kHardDigit);
}

int MapManager::GetRandomSuperLv() {
    return DrawLevelEndingIn(kSuperHardDigit);
}

int MapManager::GetRandomPVPLv() {
    return DrawLevelEndingIn(kRoundDigit);
}

int MapManager::GetRandomNomalLv() {
    // The digits 5, 9 and 0 are left out because they have draws of their own.
    constexpr Array<int, 7> kNormalDigits{1, 2, 3, 4, 6, 7, 8};
    return DrawLevelEndingIn(Random::Pick(kNormalDigits));
}

}  // namespace vireo
