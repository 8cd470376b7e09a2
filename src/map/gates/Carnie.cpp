// Rizivodi Div, the three chests of each half of the week.

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "map/scene/ActivityManager.h"
#include "races/chests/ChestTrack.h"

namespace vireo {
namespace {

void StartPeriod(GameProgress& progress, HalfWeek period) {
    progress.carnie_start_day = period.week;
    progress.carnie_type = period.half;
    progress.carnie_progress_lv = 0;
    progress.carnie_reward_index = 0;
    progress.carnie_open = false;
    SaveManager::SaveGameData();
}

bool IsCollecting(const GameProgress& progress) {
    return progress.carnie_open && !progress.carnie_finish && !ChestTrack::IsOver();
}

}  // namespace

void InitCarnieReward(MapEntry& entry) {
    if (entry.level <= GameConfig::CarnieReward) return;
    GameProgress& progress = SaveManager::GetGameProgress();
    if (const HalfWeek period = HalfWeek::Now(); !period.Is(progress.carnie_start_day, progress.carnie_type)) {
        UIPopManager::AddPopList(PopLayerName::CarnieReward);
        // The old period's chest is claimed before a new one begins.
        progress.carnie_finish = ActivityManager::CaarnieHasReward();
        if (progress.carnie_finish) return;
        StartPeriod(progress, period);
    }
    entry.AddButton(entry.left, "UI/pack/CarnieRewardBtn", "CarnieBtn");
}

/// From the way as it was before the win, which has booked them: the first candy to fade out shows them all.
void FlyCandy(const WonLevel& won) {
    const GameProgress& progress = SaveManager::GetGameProgress();
    const Ref<Object> button = won.Button("CarnieBtn");
    if (!button || !IsCollecting(progress) || progress.carnie_finish || ChestTrack::GetFinish(ChestTrack::Shown()))
        return Unshown::ReleaseAll(HeldKind::ChestSteps);
    Unshown::Entrust(HeldKind::ChestSteps, DriftOnto(button, "UI/pack/icon_candy", [] {
                         Unshown::ReleaseAll(HeldKind::ChestSteps);
                         Trigger(Event::GetCarnieLv);
                     }));
}

void AddCarnieWins(const WonLevel& won) {
    GameProgress& progress = SaveManager::GetGameProgress();
    Unshown::Forget(HeldKind::ChestSteps);
    if (!IsCollecting(progress) || won.items < 1) return;
    progress.carnie_progress_lv += won.items;
    Unshown::Hold(HeldKind::ChestSteps, won.items);
    SaveManager::SaveGameData();
}

}  // namespace vireo
