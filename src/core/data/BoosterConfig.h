#pragma once

#include "engine/io/Resources.h"

namespace vireo {

struct BoosterData {
    std::string boosterName;
    std::string detail;
    int price = 0;  ///< coins, for three

    RECORD(BoosterData, boosterName, detail, price)
};

/// What the booster shop says of each booster, by its reward type less 1.
struct BoosterConfig {
    List<BoosterData> boosterDatas;

    static BoosterConfig Load() { return Resources::LoadTable<BoosterConfig>("Configs/BoosterConfig"); }

    RECORD(BoosterConfig, boosterDatas)
};

}  // namespace vireo
