#pragma once

#include <memory>

#include "board/level/MapData.h"
#include "core/base/Singleton.h"

namespace vireo {

/// Loads the level files, "maps/map<N>", and keeps the last one.
class MapManager : public BaseSingelton<MapManager> {
public:
    /// Past the last level, the level to be replayed, shown as normal. Never null: a file that is missing or invalid is
    /// logged as an error, and gives a record with no cells and no goals.
    static std::shared_ptr<const MapData> GetMapData(int level);
    /// The next `GetMapData` reads its file again.
    static void DropCache() { Instance().curMapData.reset(); }

    /// A `LevelDifficulty`: what a win of the level pays.
    static int GetDifficulty(int level);
    /// Of the player's current level.
    static int GetDifficulty();

    /// The level that stands in past the last one. It is drawn once for each attempt, so that the start screen shows
    /// what is then played.
    static int GetReplayLevel();
    static void EndAttempt();
    /// A level of the kind that the champion round's last digit asks for.
    static int GetRandomLv();
    static int GetRandomHardLv();
    static int GetRandomSuperLv();
    /// One that ends in 0.
    static int GetRandomPVPLv();
    static int GetRandomNomalLv();

private:
    int curLevel = 0;
    std::shared_ptr<const MapData> curMapData;
    int m_replayLevel = 0;
};

}  // namespace vireo
