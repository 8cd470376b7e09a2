#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

enum class RewardType {
    None,
    // Boosters chosen before a level.
    Rocket,
    TNT,
    Lightball,
    // Boosters used in a level.
    Hammer,
    Glove,
    Cannon,
    Dice,

    Coin,
    limitLife,      ///< unlimited lives
    limitDbReward,  ///< a won level's event rewards count double
    limitDbBook,    ///< doubled book points; only ever shown
    cardPack_1,
    cardPack_2,
    cardPack_3,
    cardPack_4,
    cardPack_5,
    cardPack_6,
};
ENUMERATION(RewardType, "RewardType",
            "None Rocket TNT Lightball Hammer Glove Cannon Dice Coin limitLife limitDbReward limitDbBook "
            "cardPack_1 cardPack_2 cardPack_3 cardPack_4 cardPack_5 cardPack_6")

constexpr bool IsBooster(RewardType type) {
    return type >= RewardType::Rocket && type <= RewardType::Dice;
}
constexpr bool IsInLevelBooster(RewardType type) {
    return type >= RewardType::Hammer && type <= RewardType::Dice;
}
constexpr bool IsCardPack(RewardType type) {
    return type >= RewardType::cardPack_1;
}
/// 1 to 6.
constexpr int CardPackLevel(RewardType type) {
    return static_cast<int>(type) - static_cast<int>(RewardType::limitDbBook);
}

/// One reward. An amount of 0 or less means unlimited use for that many minutes.
struct RewardStep {
    RewardType type = RewardType::None;
    int num = 0;

    bool operator==(const RewardStep&) const = default;

    RECORD(RewardStep, type, num)
};

/// One stage of an event's table.
struct BookStep {
    int needs = 0;  ///< in the event's own unit
    List<RewardStep> list{};
    int boxKind = 0;  ///< 0: no chest; 1 to 3: a chest of that kind; from 4: the second chest popup's kind + 3

    RECORD(BookStep, needs, list, boxKind)
};

/// An event's table of stages.
struct BookConfigs {
    List<BookStep> list;
    int continueDay = 0;

    void DoubleReward(int index);

    RECORD(BookConfigs, list, continueDay)
};

/// A bundle: a shop entry, a pack, or the notice that `Event::OnGetReward` carries.
struct RewardConfig {
    std::string title{};
    List<RewardStep> list{};
    bool isRemoveAd = false;
    int coin = 0;
    int unlimitLife = 0;  ///< minutes
    int lives = 0;

    /// The notice for a list of rewards: its coins move out of `list` into `coin`.
    static RewardConfig FromRewards(const List<RewardStep>& rewards);

    RECORD(RewardConfig, title, list, isRemoveAd, coin, unlimitLife, lives)
};

/// One bundle for each product slot of a screen.
struct ShopConfigs {
    List<RewardConfig> configs;

    RECORD(ShopConfigs, configs)
};

struct PackRewardStep {
    List<RewardStep> list;

    RECORD(PackRewardStep, list)
};

/// The tiers or variants of one offer.
struct PackRewardConfigs {
    List<PackRewardStep> list;

    RECORD(PackRewardConfigs, list)
};

// How every display presents a reward.

std::string RewardSprite(RewardType type);
std::string CardPackSprite(int level);
std::string ChestSprite(int kind);
/// "45m" below an hour, then hours and any minutes left: "2h", "1h 15m".
std::string UnlimitText(int minutes);
/// "x3", the bare number for coins, the time for an unlimited reward, nothing for a card pack.
std::string RewardCountText(const RewardStep& step);

}  // namespace vireo
