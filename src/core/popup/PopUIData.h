#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

/// Describes an automatic popup.
struct PopUIData {
    /// How the player came to the map.
    enum class Condistion {
        keep,  ///< as at the last event: a popup has closed
        login,
        game_back,
        game_win,
    };

    std::string name;
    Condistion condistion = Condistion::keep;
    int order = 0;
    int important = 0;

    RECORD(PopUIData, name, condistion, order, important)
};
ENUMERATION(PopUIData::Condistion, "PopUIData+Condistion", "keep login game_back game_win")

struct PopUIConfigs {
    List<PopUIData> list;

    RECORD(PopUIConfigs, list)
};

}  // namespace vireo
