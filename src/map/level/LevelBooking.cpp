#include "map/level/LevelBooking.h"

#include "core/Core.h"
#include "events/animals/AnimalManager.h"
#include "map/gates/Minigames.h"
#include "map/gates/Piggy.h"
#include "map/level/CurrentLevel.h"
#include "offers/PackManager.h"
#include "platform/analytics/OrvaneSdk.h"
#include "races/duel/BoxingDuelManager.h"
#include "races/race/SkyRaceManager.h"
#include "races/tasks/TaskManager.h"
#include "team/TeamManager.h"

namespace vireo {
namespace {

constexpr int kFirstReportedLevel = 15;

/// For the leaderboards.
void ReportLevel() {
    const int level = Global().curLevel;
    if (level < kFirstReportedLevel || level > Global().TeamMaxLevel || Global().isDebug) return;
    Log::Info("UpdateLevel {}", level);
    TeamManager::UpdateLevel(level);
}

/// Among champion rounds, every tenth counts as one.
bool WasSuperHard() {
    const WalletData& wallet = SaveManager::GetWalletData();
    if (wallet.isChampion) return (wallet.championLv - 1) % 10 == 9;
    return CurrentLevel::Difficulty() == LevelDifficulty::SuperHard;
}

}  // namespace

void BookWonLevel() {
    ReportLevel();
    FeedPiggyBank();
    SaveManager::GetGameProgress().levelFailCount = 0;
    if (int& streak = SaveManager::GetSingleData().winCount; Global().curLevel >= GameConfig::OpenWinLevel)
        streak = std::min(streak + 1, kLongestStreak);
    SaveManager::SaveGameData();
    OrvaneSdk::UserDataUpdata();

    TaskManager::SetTaskNum(DailyTask::Wins, 1);
    TaskManager::SaveTaskNum();
    BoxingDuelManager::KeepHits();

    SupplyMinigames();

    if (WasSuperHard()) AnimalManager::DOAnimalTask(AnimalTaskType::super_hard, 1);
    AnimalManager::DoLevelWin();

    PackManager::CountBigCatchWin();
    ++Global().winCount;
}

void BookLostLevel() {
    GameProgress& progress = SaveManager::GetGameProgress();
    SingleData& single = SaveManager::GetSingleData();
    BoxingDuelManager::DropHits();

    if (progress.superball_appear && std::exchange(progress.superball_open, false)) progress.superball_count = 0;
    single.winCount = 0;
    if (++progress.levelFailCount > 1) ++single.createSpecialRate;
    SaveManager::SaveGameData();

    SkyRaceManager::OwnLoseLevel();

    AnimalManager::DoLevelLose();
    Global().bookScore = 0;
}

}  // namespace vireo
