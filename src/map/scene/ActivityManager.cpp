#include "map/scene/ActivityManager.h"

#include "core/save/SaveManager.h"
#include "map/gates/Periods.h"

namespace vireo {
namespace {

constexpr Array<int, 3> kChestWins{5, 15, 30};
constexpr int kFreeBingoCards = 2;

}  // namespace

bool ActivityManager::BingoHasCard() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    if (progress.bingoCount == 1 && progress.bingoRewardGet == 0) return true;
    if (progress.bingoCount == 2 && progress.bingoRewardGet < 3) return true;
    return progress.bingoCardNum > 0;
}

void ActivityManager::BingoFinish() {
    GameProgress& progress = SaveManager::GetGameProgress();
    const HalfWeek period = HalfWeek::Now();
    if (period.Is(progress.bingo_start_day, progress.bingo_type)) return;
    BingoClearCard();
    progress.bingo_start_day = period.week;
    progress.bingo_type = period.half;
    progress.bingoCardNum = kFreeBingoCards;
    progress.bingo_open = true;
}

void ActivityManager::BingoClearCard() {
    GameProgress& progress = SaveManager::GetGameProgress();
    progress.bingo_finish = false;
    progress.bingoLevel = progress.bingoRewardGet = progress.bingoCount = progress.bingoCardNum = 0;
    progress.bingoNumList.clear();
    SaveManager::SaveGameData();
}

bool ActivityManager::CaarnieHasReward() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    return progress.carnie_reward_index < kChestWins.Count() &&
           progress.carnie_progress_lv >= kChestWins[progress.carnie_reward_index];
}

bool ActivityManager::GetCarnieFinish() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    return progress.carnie_finish || progress.carnie_progress_lv >= kChestWins[kChestWins.Count() - 1];
}

}  // namespace vireo
