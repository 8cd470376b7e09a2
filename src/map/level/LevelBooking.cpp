#include "map/level/LevelBooking.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/save/OwedRecord.h"
#include "events/animals/AnimalManager.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Minigames.h"
#include "map/gates/Piggy.h"
#include "map/level/CurrentLevel.h"
#include "minigames/merge/MergeManager.h"
#include "offers/PackManager.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/config/RemoteConfigData.h"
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

constexpr std::string_view kWonOwner = "won level";
constexpr std::string_view kSuperHard = "rescue super hard";
constexpr std::string_view kMergeBoxes = "merge boxes";
constexpr std::string_view kMilk = "ice-cream milk";
constexpr std::string_view kBigCatchWins = "big catch wins";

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

/// What `SaveManager::AddCoin` does in the main save, without the rescue's task, which counts them with the level's
/// shares.
void AddToWallet(int coins) {
    SaveManager::GetWalletData().coin += coins;
    if (coins > 0) Trigger(Event::ChangeCoin);
}

Owed::Payees::value_type RescuePayee(std::string_view kind, AnimalTaskType type) {
    return {std::string(kind), [type](int amount) { AnimalManager::DOAnimalTask(type, amount); }};
}

Owed::Payees::value_type DuelHitsPayee() {
    return {std::string(kDuelHits), [](int hits) { BoxingDuelManager::LandHits(hits); }};
}

/// What the bonus phase pays as it ends, by kind.
Owed::Payees BonusPayees() {
    return {{std::string(kCoins), [](int coins) { SaveManager::AddCoin(coins, "level_win", false); }},
            {std::string(kBookPoints), [](int points) { SaveManager::GetBookData().score += points; }},
            {std::string(kTaskCount), [](int count) { SaveManager::GetGameProgress().task_num += count; }},
            DuelHitsPayee(),
            RescuePayee(kGreenPieces, AnimalTaskType::element),
            RescuePayee(kRockets, AnimalTaskType::rocket),
            RescuePayee(kTnt, AnimalTaskType::boom),
            RescuePayee(kLightBalls, AnimalTaskType::color)};
}

/// The shares of the won level that saves other than the main one keep, by kind: the duel's, the rescue's and the
/// minigames'.
Owed::Payees LevelSharePayees() {
    return {RescuePayee(kRescueCoins, AnimalTaskType::coin),
            DuelHitsPayee(),
            RescuePayee(kSuperHard, AnimalTaskType::super_hard),
            RescuePayee(kGreenPieces, AnimalTaskType::element),
            RescuePayee(kRockets, AnimalTaskType::rocket),
            RescuePayee(kTnt, AnimalTaskType::boom),
            RescuePayee(kLightBalls, AnimalTaskType::color),
            {std::string(kMergeBoxes), MergeManager::AddMergeBoxNum},
            {std::string(kMilk), SupplyMilk},
            {std::string(kBigCatchWins), PackManager::CountBigCatchWins}};
}

/// Takes them from the level.
Owed::Amounts LevelShares(int coins) {
    AnimalManager& rescue = AnimalManager::Instance();
    Owed::Amounts shares{{std::string(kRescueCoins), std::max(coins, 0)},
                         {std::string(kDuelHits), BoxingDuelManager::LevelHits()},
                         {std::string(kSuperHard), WasSuperHard() ? 1 : 0},
                         {std::string(kGreenPieces), rescue.elementNum},
                         {std::string(kRockets), rescue.rocketNum},
                         {std::string(kTnt), rescue.bombNum},
                         {std::string(kLightBalls), rescue.colorNum},
                         {std::string(kMergeBoxes), 1},
                         {std::string(kMilk), MilkOfTheLevel()},
                         {std::string(kBigCatchWins), PackManager::BigCatchWinOfTheLevel()}};
    BoxingDuelManager::ForgetLevelHits();
    rescue.elementNum = rescue.rocketNum = rescue.bombNum = rescue.colorNum = 0;
    return shares;
}

void BookLevelShares(int coins) {
    const Owed::Payees payees = LevelSharePayees();
    for (const auto& [kind, amount] : LevelShares(coins)) {
        if (amount != 0) payees.at(kind)(amount);
    }
    // Of no hits, a landing only clears a finished duel's count of the level, which a second one cannot double.
    if (BoxingDuelManager::GetBoxingDuelData().isFinish) BoxingDuelManager::LandHits(0);
    PackManager::AnnounceBigCatch();
}

}  // namespace

void BookWonLevel(int coins, int bookPoints) {
    ReportLevel();
    FeedPiggyBank();
    SaveManager::GetGameProgress().levelFailCount = 0;
    BookStreak();
    // Analytics hears of them with the bonus phase's.
    AddToWallet(coins);
    if (Global().isOpenBooks && bookPoints > 0) SaveManager::GetBookData().score += bookPoints;
    WonLevel won = NextOnTheMap();
    won.coins = coins;
    BookCrowns(won);
    // Owed from this frame: a kill before the map's entry leaves it in the queue's file, and since it never opens at a
    // launch, it comes with the return from the next level.
    if (PassesHundredLevelMark(won.level)) UIPopManager::AddPopListFirst(PopLayerName::HunderdLevel);
    TaskManager::SetTaskNum(DailyTask::Wins, 1);
    TaskManager::SaveTaskNum();
    BookEventWins(won);
    BookLevelShares(coins);
    OrvaneSdk::UserDataUpdata();
    ++Global().winCount;
}

bool PassesHundredLevelMark(int level) {
    return level <= GameConfig::MaxLevel && RemoteConfigData::Instance().IsHundredRewardLevel(level);
}

void BookLostLevel() {
    GameProgress& progress = SaveManager::GetGameProgress();
    SingleData& single = SaveManager::GetSingleData();
    BoxingDuelManager::DropHits();

    if (progress.superball_appear && std::exchange(progress.superball_open, false)) progress.superball_count = 0;
    single.winCount = 0;
    if (++progress.levelFailCount > 1) ++single.createSpecialRate;

    SkyRaceManager::OwnLoseLevel();

    AnimalManager::DoLevelLose();
    Global().bookScore = 0;
}

void KeepBonusEarnings(const BonusEarnings& earned) {
    Owed::Keep(kBonusOwner, {{std::string(kCoins), earned.coins},
                             {std::string(kBookPoints), earned.bookPoints},
                             {std::string(kDuelHits), earned.duelHits},
                             {std::string(kTaskCount), earned.taskCount},
                             {std::string(kGreenPieces), earned.greenPieces},
                             {std::string(kRockets), earned.rockets},
                             {std::string(kTnt), earned.tnt},
                             {std::string(kLightBalls), earned.lightBalls}});
}

void PayBonusEarnings() {
    // What older code, which wrote a frame's files one by one, left owed of a won level's shares.
    Owed::Pay(kWonOwner, LevelSharePayees());
    Owed::Pay(kBonusOwner, BonusPayees());
}

}  // namespace vireo
