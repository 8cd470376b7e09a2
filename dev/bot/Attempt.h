#pragma once

#include <optional>
#include <string>

#include "board/level/MapData.h"

namespace vireo::bot {

/// One try at a level by a new player: no boosters, no revive, the default difficulty setting.
struct Attempt {
    enum class Result { Won, Lost, Stalled, Failed };

    int level = 1;
    uint64_t seed = 0;
    /// Played in place of the level's file.
    std::optional<MapData> map;
    bool throughBonusPhase = true;

    Result result = Result::Failed;
    int movesMade = 0;
    /// What went wrong, for a stall or failure.
    std::string fault;

    /// Runs an app of its own, so none may be running.
    void Play();
};

}  // namespace vireo::bot
