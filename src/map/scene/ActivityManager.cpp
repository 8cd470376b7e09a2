/*
 * Answers whether the bingo and chest events have something waiting, and starts bingo afresh in
 * each new half-week. All of it lives in the saved game progress.
 */
#include "map/scene/ActivityManager.h"

#include "core/base/Periods.h"
#include "core/save/SaveManager.h"
#include "races/bingo/BingoRules.h"
#include "races/chests/ChestTrack.h"

namespace vireo {
namespace {

constexpr int kFreeBingoCards = 2;

}  // namespace

bool ActivityManager::BingoHasCard() {
    return BingoRules::CountWaiting() > 0 || SaveManager::GetGameProgress().bingoCardNum > 0;
}

void ActivityManager::BingoFinish() {
    GameProgress& progress = SaveManager::GetGameProgress();
    const HalfWeek period = HalfWeek::Now();
    // Within the same half-week nothing is touched, so repeated calls keep the player's cards and
    // progress.
    if (period.Is(progress.bingo_start_day, progress.bingo_type)) return;
    // Clearing has to come first, because it also sets `bingoCardNum` to 0 and would wipe out the
    // free cards given below.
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
}

bool ActivityManager::CaarnieHasReward() {
    return ChestTrack::CountWaiting() > 0;
}

bool ActivityManager::GetCarnieFinish() {
    return SaveManager::GetGameProgress().carnie_finish || ChestTrack::GetFinish();
}

}  // namespace vireo
