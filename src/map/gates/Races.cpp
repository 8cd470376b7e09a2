// The dinghy race, Monday to Thursday, and the sky race, Friday to Sunday.

#include "core/base/GameConfig.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "map/scene/ActivityManager.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 27;
constexpr const char* kButton = "RaceBtn";

POPUP_CHECKS(SkyRace, .opens = SkyRaceManager::StartPopup);
POPUP_CHECKS(SkyRace2, .opens = SkyRaceManager::RunningScreen);

// The period and the kind are written first: `IsDinghy` is asked about the new race, and
// `IsRaceFinish` compares these two fields, so it stays false until the calendar moves on.
void BeginPeriod(SkyRaceData& race) {
    race.start_day = SkyRaceManager::TodaysPeriod();
    race.raceType = SkyRaceManager::TodaysRace();
    if (race.IsDinghy()) race.rewardCount = 0;
    SkyRaceManager::ResetSkyRace();
    UIPopManager::AddPopList(PopLayerName::SkyRace);
}

}  // namespace

// The stored race is over as soon as either its period or its kind is no longer today's.
bool ActivityManager::IsRaceFinish() {
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    return race.start_day != SkyRaceManager::TodaysPeriod() || race.raceType != SkyRaceManager::TodaysRace();
}

void ActivityManager::SkyRaceActivity() {
    SkyRaceManager::CheckForLoss(true);
}

void InitSkyRaceBtn(MapEntry& entry) {
    SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    const bool isChampion = entry.level > GameConfig::MaxLevel;
    // Past the last level a running race is closed as well; below the first level only the button
    // stays away.
    if (isChampion) race.isOpen = false;
    race.isAppear = entry.level >= kFirstLevel && !isChampion;
    if (!race.isAppear) return;
    if (ActivityManager::IsRaceFinish()) BeginPeriod(race);
    entry.AddButton(entry.left, RaceKind::Current().button, kButton);
    // The loss check follows the renewal above, so it looks at the race of the current period.
    ActivityManager::SkyRaceActivity();
}

void FlyRaceStep(const WonLevel& won) {
    const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    if (!race.isOpen) return;
    // With a `startLevel` of 100 and an `EndCount` of 15, a `won.level` of 115 queues the final
    // screen. The step still hops onto the button.
    if (won.level - race.startLevel >= race.EndCount) UIPopManager::AddPopList(PopLayerName::SkyRace2);
    HopOnto(won.Button(kButton), {.icon = RaceKind::Current().stepIcon, .from = {100, 0}, .to = {0, 0}});
}

}  // namespace vireo
