// The operations of SaveManager on coins, boosters and reward lists.

#include "core/base/Countdown.h"
#include "core/base/EventManager.h"
#include "core/lives/LifeManager.h"
#include "core/save/SaveManager.h"
#include "events/animals/AnimalManager.h"
#include "platform/analytics/OrvaneSdk.h"

namespace vireo {
namespace {

/// `SaveManager::AddCoin` without the rescue's task.
void AddToWallet(int num, std::string_view reason, bool report = true) {
    // The sign of `num` decides the rest: 50 is told as "Get" and fires the event, -50 is told as
    // "Use" and fires nothing, and 0 does neither.
    SaveManager::GetWalletData().coin += num;
    if (report && num != 0) OrvaneSdk::SetCurrencyEvent(num > 0 ? "Get" : "Use", reason, num);
    if (num > 0) Trigger(Event::ChangeCoin);
}

/// Into the main save alone.
void Grant(const RewardStep& step, std::string_view reason) {
    // A step of unlimited time carries its minutes as a negative `num`: -30 gives 1800 seconds.
    const int unlimitedSeconds = -step.num * kSecondsPerMinute;
    if (step.type == RewardType::limitLife) {
        LifeManager::SetUnlimit(unlimitedSeconds);
    } else if (step.type == RewardType::Coin) {
        AddToWallet(step.num, reason);
        // For a gain this follows the firing inside `AddToWallet`, so listeners hear of one coin
        // step twice.
        Trigger(Event::ChangeCoin);
    } else if (step.num > 0) {
        // `AddTool` ignores a type that is no booster, so such a step adds nothing here.
        SaveManager::AddTool(step.type, step.num, true);
    } else if (IsBooster(step.type) || step.type == RewardType::limitDbReward) {
        SaveManager::SetToolUnlimit(step.type, unlimitedSeconds);
    }
}

/// Coins, and coin steps, that the rescue's task of coins counts.
int CoinsOf(const RewardConfig& bundle) {
    // A bundle with 100 coins and coin steps of 50 and 20 counts 170. Negative amounts are left
    // out, so they cannot lower the count.
    int coins = std::max(bundle.coin, 0);
    for (const RewardStep& step : bundle.list) {
        if (step.type == RewardType::Coin && step.num > 0) coins += step.num;
    }
    return coins;
}

}  // namespace

int Booster::UnlimitSecondsLeft() const {
    if (!isUnlimit) return 0;
    // A period that has run out gives 0 rather than a negative number, and the upper bound keeps
    // the cast within `int`.
    return static_cast<int>(std::clamp<int64_t>(SecondsLeftOf(unlimitTime, continueCount), 0, INT32_MAX));
}

void SaveManager::AddCoin(int num, std::string_view reason, bool report) {
    if (num > 0) AnimalManager::DOAnimalTask(AnimalTaskType::coin, num);
    AddToWallet(num, reason, report);
}

void SaveManager::AddTool(RewardType type, int num, bool report) {
    // Has to come before `GetTool`, which would hand out the rocket's record for an unknown type
    // and add to that.
    if (!IsBooster(type)) return;
    GetTool(type).num += num;
    if (!report || num <= 0 || !IsInLevelBooster(type)) return;
    // Counts from `Hammer`, which becomes "boost_1", so the order of the enum decides the names
    // that analytics gets.
    const int number = static_cast<int>(type) - static_cast<int>(RewardType::Hammer) + 1;
    OrvaneSdk::UseBoostsEvent(fmt::format("boost_{}", number), "Get", num);
}

void SaveManager::UseTool(RewardType type, int num) {
    Booster& booster = GetTool(type);
    // The start screen closes the periods of the other boosters, and honours them for the level that it starts.
    if (IsInLevelBooster(type) && booster.UnlimitSecondsLeft() == 0) booster.isUnlimit = false;
    // Tests the flag, not the time left. An in-level booster whose period has lapsed was closed
    // just above and pays for this use.
    if (!booster.isUnlimit) AddTool(type, -num, false);
}

Booster& SaveManager::GetTool(RewardType type) {
    WalletData& wallet = GetWalletData();
    switch (type) {
        case RewardType::TNT: return wallet.tool_bring_2;
        case RewardType::Lightball: return wallet.tool_bring_3;
        case RewardType::Hammer: return wallet.tool_game_1;
        case RewardType::Glove: return wallet.tool_game_2;
        case RewardType::Cannon: return wallet.tool_game_3;
        case RewardType::Dice: return wallet.tool_game_4;
        case RewardType::limitDbReward: return wallet.tool_double_reward;
        default: return wallet.tool_bring_1;
    }
}

void SaveManager::SetToolUnlimit(RewardType type, int seconds) {
    Booster& booster = GetTool(type);
    if (booster.UnlimitSecondsLeft() > 0) {
        // The start stays and the length grows: with 600 of 1800 seconds left, 900 more make the
        // length 2700 and leave 1500.
        booster.continueCount += seconds;
        return;
    }
    booster.isUnlimit = true;
    booster.unlimitTime = DateTime::Now();
    booster.continueCount = seconds;
}

void SaveManager::SaveRewardData(const List<RewardStep>& list, std::string_view reason) {
    GrantBundle({.list = list}, reason);
}

void SaveManager::GrantBundle(const RewardConfig& bundle, std::string_view reason) {
    // From a copy: a listener of the coins may change the table that the bundle belongs to.
    const RewardConfig granted = bundle;
    // Counts the coins once for the whole bundle. The steps below therefore go through
    // `AddToWallet`, as `AddCoin` would count them again.
    if (const int coins = CoinsOf(granted); coins > 0) AnimalManager::DOAnimalTask(AnimalTaskType::coin, coins);
    if (granted.unlimitLife > 0) LifeManager::SetUnlimit(granted.unlimitLife * kSecondsPerMinute);
    if (granted.isRemoveAd) GetWalletData().removeAds = true;
    for (const RewardStep& step : granted.list) Grant(step, reason);
    if (granted.coin > 0) AddToWallet(granted.coin, reason);
}

}  // namespace vireo
