// The offers that come in steps: the circle pack, the grandpa pack and the crazy gift.

#include "core/Core.h"
#include "core/save/RmbUserManager.h"
#include "map/gates/Gates.h"
#include "offers/chain/CicleChain.h"

namespace vireo {
namespace {

constexpr int kLastCircleStep = 26;
constexpr int kCircleReminderPlayCount = 5;
constexpr int kGrandpaLevel = 64;
constexpr int kLastGrandpaStep = 6;
constexpr int kGrandpaReminderPlayCount = 10;
constexpr int kCrazyGiftLevel = 6;

// `lastDay` takes today's date as the popup is queued, so further calls on the same day do
// nothing.
void PopOnceADay(PopLayerName popup, int& lastDay, int today) {
    if (!Renew(lastDay, today)) return;
    UIPopManager::AddPopList(popup);
}

// A circle begun on the weekdays ends when the other half of its week begins. During the weekdays
// the week alone decides, whatever type is stored.
bool IsCurrentCircle(const GameProgress& progress, HalfWeek period) {
    if (progress.cicle_pack_start_day != period.week) return false;
    return period.half == HalfWeek::Weekdays || progress.cicle_type != HalfWeek::Weekdays;
}
// Reads the clock anew, as the half-week may have changed since the popup was queued.
bool CirclePackRuns() {
    return IsCurrentCircle(SaveManager::GetGameProgress(), HalfWeek::Now());
}
POPUP_CHECKS(CirclePack, .stillApplies = CirclePackRuns);

bool GrandpaPackRuns() {
    const DateTime now = DateTime::Now();
    return now.DayOfWeek() >= Tuesday && now.DayOfWeek() <= Friday &&
           SaveManager::GetGameProgress().grandpa_start_month == now.Month();
}
POPUP_CHECKS(GrandaPack, .stillApplies = GrandpaPackRuns);
bool CrazyGiftRuns() {
    return !SaveManager::GetGameProgress().ice_finish;
}
POPUP_CHECKS(CrazyGift, .stillApplies = CrazyGiftRuns);

}  // namespace

void InitCiclePack(MapEntry& entry) {
    if (entry.level < GameConfig::CirclePack) return;
    // Has to come before the reset below, which zeroes the chain's index and purchases.
    CicleChain::PayOwedStep();
    GameProgress& progress = SaveManager::GetGameProgress();
    if (const HalfWeek period = HalfWeek::Now(); !IsCurrentCircle(progress, period)) {
        progress.cicle_pack_start_day = period.week;
        progress.cicle_type = period.half;
        progress.cicle_pack_index = progress.cicle_pack_buy = 0;
        // Only the player's very first circle announces itself. Later periods start silently and
        // rely on the reminder. Setting `cicle_pop_day` here keeps that reminder from queueing a
        // second popup on the same day.
        if (!std::exchange(progress.cicle_first, true)) {
            progress.cicle_pop_day = entry.day;
            UIPopManager::AddPopList(PopLayerName::CirclePack);
        }
    }
    if (Global().playCount == kCircleReminderPlayCount)
        PopOnceADay(PopLayerName::CirclePack, progress.cicle_pop_day, entry.day);
    Log::Info("cicle_pack_index {}", progress.cicle_pack_index);
    // Steps 0 to 26 have a button; an index of 27 means that the chain is done.
    if (progress.cicle_pack_index <= kLastCircleStep) entry.AddButton(entry.right, "UI/pack/CirclePackBtn");
}

void InitGrandaPackBtn(MapEntry& entry) {
    const Weekday weekday = entry.now.DayOfWeek();
    if (entry.level < kGrandpaLevel || weekday < Tuesday || weekday > Friday) return;
    GameProgress& progress = SaveManager::GetGameProgress();
    // The month starts at the first entry that falls on a Tuesday to Friday: if the 1st is a
    // Saturday, the old indices stand until Tuesday the 4th at the earliest.
    if (Renew(progress.grandpa_start_month, entry.now.Month())) {
        progress.grandpaPackIndex = progress.packIndex1 = progress.packIndex2 = 0;
        progress.grandpa_pop_day = entry.day;
        UIPopManager::AddPopList(PopLayerName::GrandaPack);
    }
    // A higher spending tier has fewer steps: at level 2 an index of 4 still shows the button, as
    // 4 + 2 is 6, and an index of 5 ends the pack. The reminder below is then skipped too.
    if (progress.grandpaPackIndex + RmbUserManager::Instance().rmbLevel > kLastGrandpaStep) return;
    entry.AddButton(entry.right, "UI/pack/GrandpaPackBtn");
    if (Global().playCount == kGrandpaReminderPlayCount)
        PopOnceADay(PopLayerName::GrandaPack, progress.grandpa_pop_day, entry.day);
}

void IniCrazyGift(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (entry.level < kCrazyGiftLevel || progress.ice_finish) return;
    // Needs no play count: the first entry of each day queues it until `ice_finish` is set.
    PopOnceADay(PopLayerName::CrazyGift, progress.ice_pop_day, entry.day);
    entry.AddButton(entry.right, "UI/NewView/BreakIceBtn");
}

}  // namespace vireo
