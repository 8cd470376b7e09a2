/*
 * Runs a weekly coin bank from map entry to win. The gate begins or renews the bank and places its
 * button; a win then adds coins to the saved progress and holds the same number back from display;
 * the fly-in releases them as its icon lands. The gain passes from the win to the fly-in in
 * `piggy_get`, so feeding has to come first.
 */
#include "map/gates/Piggy.h"

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "core/save/RmbUserManager.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 14;
constexpr int kReminderPlayCount = 2;
constexpr Array<PiggyTier, 4> kTiers{{
    {251, 450, 2500, 4000},
    {301, 600, 3000, 5500},
    {501, 750, 5000, 7000},
    {651, 1050, 6500, 10000},
}};

void StartNewBank(GameProgress& progress) {
    progress.piggy_coin = 0;
    progress.piggy_first = true;
    progress.piggy_open = true;
    progress.piggy_finish = false;
    SaveManager::SaveGameData();
    UIPopManager::AddPopList(PopLayerName::PiggyBank);
}

bool IsFull(const GameProgress& progress) {
    return progress.piggy_coin >= PiggyTier::Current().full;
}

}  // namespace

PiggyTier PiggyTier::Current() {
    const int tier = RmbUserManager::Instance().rmbLevel;
    // A spending level of 4 or more is past the table and gets the first row.
    return kTiers[tier < kTiers.Count() ? tier : 0];
}

void InitPiggyBtn(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (entry.level < kFirstLevel) {
        progress.piggy_open = false;
        return;
    }
    // The new week is looked at first: starting a bank clears `piggy_finish`, so the check below
    // cannot start a second one.
    if (Renew(progress.piggy_start_day, WeekOfYesterday())) StartNewBank(progress);
    if (progress.piggy_finish) {
        // A finished bank stays away for the rest of its `piggy_buy_day`; an entry on another day
        // starts the next.
        if (progress.piggy_buy_day == entry.day) return;
        StartNewBank(progress);
    }
    // `Renew` stands last, so the day is used up only when the reminder is really due.
    if (IsFull(progress) && Global().playCount == kReminderPlayCount && Renew(progress.piggy_pop_day, entry.day)) {
        UIPopManager::AddPopList(PopLayerName::PiggyBank);
        SaveManager::SaveGameData();
    }
    entry.AddButton(entry.right, "UI/piggy/piggyBtn", "piggyBtn");
}

void FeedPiggyBank() {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (!progress.piggy_open || IsFull(progress)) return;
    const PiggyTier tier = PiggyTier::Current();
    const int before = progress.piggy_coin;
    // Keeps the bank from overshooting. In the first tier, 3600 coins leave 400, less than 450, so
    // exactly 400 are added; 3550 leave 450, and a random gain of at most 449 still fits.
    const bool fillsUp = tier.full - before < tier.maxGain;
    progress.piggy_get = fillsUp ? tier.full - before : Random::Range(tier.minGain, tier.maxGain);
    progress.piggy_coin += progress.piggy_get;
    // The button shows them as they hop onto it.
    Unshown::Hold(HeldKind::PiggyCoins, progress.piggy_get);
    // Besides a full bank, the win that passes the minimum brings the popup: 2400 and a gain of
    // 300 make 2700, over 2500.
    if (fillsUp || (before < tier.buyMinimum && progress.piggy_coin > tier.buyMinimum))
        UIPopManager::AddPopList(PopLayerName::PiggyBank);
}

void FlyPiggyCoins(const WonLevel& won) {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (!progress.piggy_open || progress.piggy_get < 1) return Unshown::ReleaseAll(HeldKind::PiggyCoins);
    if (IsFull(progress)) {
        // Closed once full, so that later wins neither feed it nor fly the old `piggy_get` again.
        progress.piggy_open = false;
        SaveManager::SaveGameData();
    }
    const Hop hop{
        .icon = "UI/piggy/icon", .from = {-120, -10}, .label = fmt::format("+{}", progress.piggy_get), .onLanded = [] {
            Unshown::ReleaseAll(HeldKind::PiggyCoins);
            AudioManger::PlaySound("vireo2");
        }};
    const Ref<Object> icon = HopOnto(won.Button("piggyBtn"), hop);
    // With no icon nothing will land, so the held coins are released here.
    if (!icon) return Unshown::ReleaseAll(HeldKind::PiggyCoins);
    Unshown::Entrust(HeldKind::PiggyCoins, icon);
    AudioManger::PlaySound("vireo1");
}

}  // namespace vireo
