#include "map/level/LevelBooking.h"

#include "core/Core.h"
#include "core/save/OwedRecord.h"
#include "events/animals/AnimalManager.h"
#include "map/gates/FlyIns.h"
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

constexpr std::string_view kBonusOwner = "bonus phase";
constexpr std::string_view kCoins = "coins";
constexpr std::string_view kRescueCoins = "rescue coins";
constexpr std::string_view kBookPoints = "book points";
constexpr std::string_view kDuelHits = "duel hits";
constexpr std::string_view kTaskCount = "daily task";
constexpr std::string_view kGreenPieces = "rescue green pieces";
constexpr std::string_view kRockets = "rescue rockets";
constexpr std::string_view kTnt = "rescue tnt";
constexpr std::string_view kLightBalls = "rescue light balls";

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

/// As the map will show it: the next level to play, and the items for the events.
WonLevel NextOnTheMap() {
    const int multiple = SaveManager::GetGameProgress().get_item_count;
    const int level = std::min(SaveManager::GetWalletData().curLevel, GameConfig::MaxLevel + 1);
    return {level, Global().doubleReward ? 2 * multiple : multiple};
}

void BookCrowns(const WonLevel& won) {
    if (won.level > GameConfig::OpenVireoPass && won.items >= 1) SaveManager::GetVireoData().getExp += won.items;
}

void BookStreak() {
    int& streak = SaveManager::GetSingleData().winCount;
    Global().winStreakBefore = std::clamp(streak, 0, kLongestStreak);
    if (Global().curLevel >= GameConfig::OpenWinLevel) streak = std::min(streak + 1, kLongestStreak);
}

void BookRescue() {
    if (WasSuperHard()) AnimalManager::DOAnimalTask(AnimalTaskType::super_hard, 1);
    AnimalManager::DoLevelWin();
}

/// Grows by one with every won level, champion rounds included.
int WinsBooked() {
    const WalletData& wallet = SaveManager::GetWalletData();
    return wallet.curLevel + wallet.championLv;
}

Owed::Payee RescuePayee(std::string_view name, std::string_view kind, AnimalTaskType type) {
    return {std::string(name), std::string(kind), [type] { return AnimalManager::TaskCount(type); },
            [type](int amount) { AnimalManager::DOAnimalTask(type, amount); }};
}

Owed::Payee RescuePayee(std::string_view kind, AnimalTaskType type) {
    return RescuePayee(kind, kind, type);
}

Owed::Payee MainSavePayee(std::string_view kind, int& (*member)()) {
    return {std::string(kind), std::string(kind), [member] { return member(); },
            [member](int amount) { member() += amount; }};
}

/// Each payee changes one save, so that the record can tell which of them a kill let through.
Owed::Payment BonusPayment() {
    // What `SaveManager::AddCoin` does, one save at a time.
    Owed::Payee coins{std::string(kCoins), std::string(kCoins), [] { return SaveManager::GetWalletData().coin; },
                      [](int amount) {
                          SaveManager::GetWalletData().coin += amount;
                          Trigger(Event::ChangeCoin);
                      }};
    Owed::Payee duelHits{std::string(kDuelHits), std::string(kDuelHits),
                         [] { return BoxingDuelManager::GetBoxingDuelData().ownLightGet; },
                         [](int hits) { BoxingDuelManager::LandHits(hits); }};
    return {.payees = {std::move(coins), RescuePayee(kRescueCoins, kCoins, AnimalTaskType::coin),
                       MainSavePayee(kBookPoints, []() -> int& { return SaveManager::GetBookData().score; }),
                       MainSavePayee(kTaskCount, []() -> int& { return SaveManager::GetGameProgress().task_num; }),
                       std::move(duelHits), RescuePayee(kGreenPieces, AnimalTaskType::element),
                       RescuePayee(kRockets, AnimalTaskType::rocket), RescuePayee(kTnt, AnimalTaskType::boom),
                       RescuePayee(kLightBalls, AnimalTaskType::color)},
            .persist =
                [] {
                    SaveManager::SaveGameData();
                    SaveManager::Flush();
                },
            .booking = WinsBooked};
}

}  // namespace

void BookWonLevel(int coins, int bookPoints) {
    ReportLevel();
    FeedPiggyBank();
    SaveManager::GetGameProgress().levelFailCount = 0;
    BookStreak();
    // Analytics hears of them with the bonus phase's.
    SaveManager::AddCoin(coins, "level_win", false);
    if (Global().isOpenBooks && bookPoints > 0) SaveManager::GetBookData().score += bookPoints;
    const WonLevel won = NextOnTheMap();
    BookCrowns(won);
    TaskManager::SetTaskNum(DailyTask::Wins, 1);
    TaskManager::SaveTaskNum();
    BookEventWins(won);
    SaveManager::SaveGameData();
    OrvaneSdk::UserDataUpdata();

    BoxingDuelManager::LandHits();
    SupplyMinigames();
    BookRescue();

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

void KeepBonusEarnings(const BonusEarnings& earned) {
    Owed::Keep(kBonusOwner,
               {{std::string(kCoins), earned.coins},
                {std::string(kBookPoints), earned.bookPoints},
                {std::string(kDuelHits), earned.duelHits},
                {std::string(kTaskCount), earned.taskCount},
                {std::string(kGreenPieces), earned.greenPieces},
                {std::string(kRockets), earned.rockets},
                {std::string(kTnt), earned.tnt},
                {std::string(kLightBalls), earned.lightBalls}},
               WinsBooked());
    // After the record, which pays only if the win that it depends on is on disk.
    SaveManager::Flush();
}

void PayBonusEarnings() {
    Owed::Pay(kBonusOwner, BonusPayment());
}

}  // namespace vireo
