#pragma once

#include "core/reward/Reward.h"

namespace vireo {

/// One card.
struct PasterData {
    std::string name;
    int star = 1;  ///< 1 to 5: its class in the draw, and what a duplicate is worth
    std::string Sprite;
    bool isGold = false;  ///< gold cards are a class of their own in the draw

    RECORD(PasterData, name, star, Sprite, isGold)
};

/// "Configs/pasterConfig1" to "…10": the cards of one group.
struct PasterConfig {
    List<PasterData> datas;

    RECORD(PasterConfig, datas)
};

struct PasterGroup {
    std::string detail;  ///< its name
    std::string iconSprite;
    Color textColor;  ///< of what is written on its ribbon
    List<RewardStep> reward;

    RECORD(PasterGroup, detail, iconSprite, textColor, reward)
};

/// "Configs/PasterConfigs": the grand prize and the groups.
struct PasterConfigs {
    List<RewardStep> rewards;
    List<PasterGroup> configs;

    RECORD(PasterConfigs, rewards, configs)
};

}  // namespace vireo
