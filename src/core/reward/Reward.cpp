/*
 * Prepares rewards for display and notices: sprite paths, amount texts, and a bundle with its
 * coins added up.
 */
#include "core/reward/Reward.h"
#include "engine/base/Strings.h"

namespace vireo {

// Changes the table in place, so a second call doubles again. Timed rewards double too: -30
// becomes -60, an hour.
void BookConfigs::DoubleReward(int index) {
    for (RewardStep& step : list[index].list) step.num *= 2;
}

RewardConfig RewardConfig::FromRewards(const List<RewardStep>& rewards) {
    RewardConfig notice;
    for (const RewardStep& step : rewards) {
        if (step.type == RewardType::Coin) {
            notice.coin += step.num;
        } else {
            // Other rewards keep their order, and repeats stay separate entries.
            notice.list.push_back(step);
        }
    }
    return notice;
}

std::string RewardSprite(RewardType type) {
    if (IsCardPack(type)) return CardPackSprite(CardPackLevel(type));
    // The enum's number is part of the path, so Coin loads "Reward/tool8" and reordering
    // `RewardType` would change the pictures.
    return fmt::format("Reward/tool{}", static_cast<int>(type));
}

std::string CardPackSprite(int level) {
    return fmt::format("Reward/cardpack_{0}", level);
}

std::string ChestSprite(int kind) {
    return fmt::format("Reward/box_{0}_small", kind);
}

std::string UnlimitText(int minutes) {
    constexpr int kMinutesPerHour = 60;
    if (minutes < kMinutesPerHour) return fmt::format("{}m", minutes);
    const int hours = minutes / kMinutesPerHour, rest = minutes % kMinutesPerHour;
    return rest == 0 ? fmt::format("{}h", hours) : fmt::format("{}h {}m", hours, rest);
}

std::string RewardCountText(const RewardStep& step) {
    if (IsCardPack(step.type)) return "";
    // Zero counts as a time here and reads "0m".
    if (step.num <= 0) return UnlimitText(-step.num);
    return step.type == RewardType::Coin ? FormatCount(step.num) : "x" + FormatCount(step.num);
}

}  // namespace vireo
