// A won level keeps all it earned when the app is killed between its win and the map's last popup.

#include "board/GameControl.h"
#include "core/difficulty/LevelRecordManager.h"
#include "core/reward/Unshown.h"
#include "core/save/OwedRecord.h"
#include "engine/io/DataFolder.h"
#include "events/animals/AnimalManager.h"
#include "events/books/BookEvent.h"
#include "map/MapTest.h"
#include "minigames/merge/MergeManager.h"
#include "offers/PackManager.h"
#include "platform/ads/VideoButton.h"
#include "races/duel/BoxingDuelManager.h"

namespace vireo {
namespace {

/// A Tuesday morning: books, the bingo on the map, no duel.
constexpr const char* kTuesday = "2025-06-17 10:00:00";

/// What the saves hold of a won level's shares.
struct Shares {
    int level = 0;
    int coins = 0;
    int bookPoints = 0;  ///< with those that paid a stage
    int bookStage = 0;
    int streak = 0;
    int crowns = 0;
    int pendingCrowns = 0;  ///< not yet taken in by the pass
    int bingoCards = 0;
    int plays = 0;  ///< in the play record that tunes the difficulty

    bool operator==(const Shares&) const = default;
};

void PrintTo(const Shares& shares, std::ostream* out) {
    *out << fmt::format(
        "level {}, coins {}, book points {} at stage {}, streak {}, crowns {} ({} pending), bingo cards {}, plays {}",
        shares.level, shares.coins, shares.bookPoints, shares.bookStage, shares.streak, shares.crowns,
        shares.pendingCrowns, shares.bingoCards, shares.plays);
}

class KilledWin : public MapTest {
protected:
    /// To the map, on a level that one move wins with `moves - 1` left.
    void Begin(int level, int moves) {
        Run(fmt::format("clock \"{}\"", kTuesday));
        Run(fmt::format(R"(level {} "moves {};goals red:3;r r b y;g b r g;y g y b;b y p p")", level, moves));
        Run("set walletData.removeAds true");
        Launch(level);
        m_before = Now();
    }

    void Win() {
        TapPlay();
        MakeMove();
    }

    /// The frame after the one in which it came true.
    void Await(const char* what, std::function<bool(const GameControl&)> test) {
        driver.Until(what, [&test] { return GameControl::Current() && test(*GameControl::Current()); });
    }

    void KillAndRelaunch() { Run("kill\nlaunch\nwait 3\ndismiss"); }

    /// As the saves are once the bonus phase of `level` is paid.
    Shares Paid(int level) const {
        Shares paid = m_before;
        paid.level = level + 1;
        paid.coins += Unshown::Held(HeldKind::Coins);
        paid.bookPoints += Unshown::Held(HeldKind::BookPoints);
        paid.streak = 1;
        ++paid.plays;
        return paid;
    }

    /// At whatever stage the book's points have reached.
    void KillAndExpect(Shares expected) {
        KillAndRelaunch();
        const Shares after = Now();
        expected.bookStage = after.bookStage;
        EXPECT_EQ(after, expected);
    }

    static Shares Now() {
        const BookData& book = SaveManager::GetBookData();
        const List<BookStep> stages = BookEvent::LoadStages();
        int points = book.score;
        for (int stage = 0; stage < book.level; ++stage) points += stages[stage].needs;
        const VireoData& pass = SaveManager::GetVireoData();
        return {Wallet().curLevel, Wallet().coin,           points,
                book.level,        Single().winCount,       pass.getExp + pass.passExp,
                pass.getExp,       Progress().bingoCardNum, LevelRecordManager::GetRecordData().playCount};
    }

    Shares m_before;
};

/// Seconds from the win: in its own frame, in the show, while moves turn into specials, while those fire, just before
/// the win screen.
class KilledInTheBonusPhase : public KilledWin, public testing::WithParamInterface<double> {};

TEST_P(KilledInTheBonusPhase, CountsAsASkipAndIsPaidOnce) {
    constexpr int kLevel = 35, kMoves = 6;
    Begin(kLevel, kMoves);
    Win();
    Await("the win", [](const GameControl& board) { return board.m_isComplete; });
    Pass(GetParam());
    const GameControl& board = *GameControl::Current();
    ASSERT_TRUE(board.m_isComplete);
    ASSERT_FALSE(board.m_isPaid);
    const int unconverted = std::max(board.m_moveNum, 0);
    Shares expected = m_before;
    expected.level = kLevel + 1;
    expected.coins += board.m_coinNum + unconverted;
    expected.bookPoints += board.m_multiple * (board.m_bookScore + 5 * unconverted);
    expected.streak = 1;
    ++expected.plays;

    KillAndRelaunch();
    Shares after = Now();
    expected.bookStage = after.bookStage;
    EXPECT_EQ(after, expected);
    Run("quit\nlaunch\nwait 3\ndismiss");
    EXPECT_EQ(Now(), after);
}
INSTANTIATE_TEST_SUITE_P(Seconds, KilledInTheBonusPhase, testing::Values(0, 0.5, 2.9, 4.0, 5.5));

TEST_F(KilledWin, InTheFrameTheBonusPhaseIsPaidLosesNothing) {
    constexpr int kLevel = 35;
    Begin(kLevel, 6);
    Win();
    Await("the payment", [](const GameControl& board) { return board.m_isPaid; });
    KillAndExpect(Paid(kLevel));
}

/// What the saves other than the main one hold of a won level's shares.
struct SharesElsewhere {
    int rescueCoins = 0;  ///< counted by the rescue's task, if it has one
    int duelHits = 0;
    List<int> rescueCounts;
    int mergeBoxes = 0;
    int milk = 0;
    int bigCatchWins = 0;

    bool operator==(const SharesElsewhere&) const = default;
};

void PrintTo(const SharesElsewhere& shares, std::ostream* out) {
    *out << fmt::format("rescue coins {}, duel hits {}, merge boxes {}, milk {}, big catch wins {}, rescue counts",
                        shares.rescueCoins, shares.duelHits, shares.mergeBoxes, shares.milk, shares.bigCatchWins);
    for (const int count : shares.rescueCounts) *out << " " << count;
}

SharesElsewhere NowElsewhere() {
    SharesElsewhere shares{AnimalManager::TaskCount(AnimalTaskType::coin),
                           BoxingDuelManager::GetBoxingDuelData().ownLightGet,
                           {},
                           MergeManager::GetMergeConfigData().mergeBoxNum,
                           PackManager::GetPackData().icecream_milk_count,
                           PackManager::GetPackData().bigcatch_start_level};
    for (const AnimalDataStep& step : AnimalManager::GetAnimalData().stepLists)
        if (step.type != static_cast<int>(AnimalTaskType::coin)) shares.rescueCounts.push_back(step.num);
    return shares;
}

/// Right after one file's write, in the frame of the win or in that of the bonus phase's payment: the main save
/// ("GameConfig.save"), the owed record and the saves of the win's other shares are written one after the other, and
/// a kill can fall in between.
class KilledBetweenWrites : public KilledWin, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int kLevel = 35;

    /// Runs `start`, then frames until the write, and asserts that it came in the frame in which `isDue` came true.
    void StopAfterWriting(const char* start, const char* what, std::function<bool(const GameControl&)> isDue) {
        ASSERT_FALSE(isDue(*GameControl::Current()));
        DataFolder::StopWritingAfter(GetParam());
        Run(start);
        Await(GetParam(), [](const GameControl&) { return DataFolder::HasStoppedWriting(); });
        ASSERT_TRUE(isDue(*GameControl::Current())) << GetParam() << " was written before " << what;
    }
};

/// The files of the win's frame, which the payment's frame does not all write.
class KilledBetweenTheWinsWrites : public KilledBetweenWrites {};

TEST_P(KilledBetweenTheWinsWrites, PaysTheWinsSharesOnlyWithTheWin) {
    Begin(kLevel, 6);
    // A duel that the bonus phase's hits do not finish; the level's move lands none.
    BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
    duel.isOpen = true;
    duel.isFinish = false;
    duel.beginTime = DateTime::Now();
    BoxingDuelManager::SaveData();
    TapPlay();
    Run("wait 1\nsettle");
    const SharesElsewhere before = NowElsewhere();
    StopAfterWriting("swap 2,3 2,2", "the win", [](const GameControl& board) { return board.m_isComplete; });
    if (HasFatalFailure()) return;
    // The frame has booked them all in memory, whatever reached the disk, and kept the bonus phase's.
    const SharesElsewhere booked = NowElsewhere();
    const Owed::Amounts bonus = Owed::Of("bonus phase");
    ASSERT_NE(booked, before);
    // As a skip then would pay it.
    const GameControl& board = *GameControl::Current();
    Shares won = m_before;
    won.level = kLevel + 1;
    won.coins += board.m_coinNum + board.m_moveNum;
    won.bookPoints += board.m_multiple * (board.m_bookScore + 5 * board.m_moveNum);
    won.streak = 1;
    // The play record is in the win's commit too.
    ++won.plays;

    KillAndRelaunch();
    Shares after = Now();
    won.bookStage = after.bookStage;
    // Either the win reached the disk with all it earns, or neither did.
    EXPECT_EQ(after, after.level == kLevel ? m_before : won);
    // With the bonus phase's coins and hits, which the relaunch pays as a skip.
    SharesElsewhere wonElsewhere = booked;
    if (booked.rescueCoins != before.rescueCoins) wonElsewhere.rescueCoins += bonus.at("coins");
    wonElsewhere.duelHits += bonus.at("duel hits");
    const SharesElsewhere elsewhere = NowElsewhere();
    EXPECT_EQ(elsewhere, after.level == kLevel ? before : wonElsewhere);
    Run("quit\nlaunch\nwait 3\ndismiss");
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(NowElsewhere(), elsewhere);
}
INSTANTIATE_TEST_SUITE_P(Writes, KilledBetweenTheWinsWrites,
                         testing::Values("GameConfig.save", "Owed.save", "pack-data.json", "AnimalsConfigs.save"));

TEST_P(KilledBetweenWrites, InThePaymentsFramePaysTheBonusPhaseOnce) {
    Begin(kLevel, 6);
    Win();
    Run("until tappable TouchPanel");
    StopAfterWriting("tap TouchPanel", "the payment", [](const GameControl& board) { return board.m_isPaid; });
    if (HasFatalFailure()) return;
    KillAndExpect(Paid(kLevel));
}
INSTANTIATE_TEST_SUITE_P(Writes, KilledBetweenWrites, testing::Values("GameConfig.save", "Owed.save"));

/// On the win screen, and on the map before its fly-ins and popups.
class KilledAfterTheBonusPhase : public KilledWin, public testing::WithParamInterface<std::string> {};

TEST_P(KilledAfterTheBonusPhase, LosesNothing) {
    constexpr int kLevel = 42;
    Begin(kLevel, 2);
    Progress().bingo_open = true;
    m_before.bingoCards = Progress().bingoCardNum;
    Win();
    Run("until WinLayer");
    const int bookPoints = Unshown::Held(HeldKind::BookPoints);
    ASSERT_GT(bookPoints, 0);
    const int coins = Unshown::Held(HeldKind::Coins);
    Run(GetParam());

    KillAndRelaunch();
    Shares expected = m_before;
    expected.level = kLevel + 1;
    expected.coins += coins;
    expected.bookPoints += bookPoints;
    expected.streak = 1;
    ++expected.plays;
    expected.crowns += 1;
    expected.bingoCards += 1;
    const Shares after = Now();
    expected.bookStage = after.bookStage;
    EXPECT_EQ(after, expected);
}
const std::string kContinue = "until tappable \"Continue\"\nwait 0.7\ntap \"Continue\"\n";
INSTANTIATE_TEST_SUITE_P(Moments, KilledAfterTheBonusPhase,
                         testing::Values("wait 1", kContinue + "until LoadingLayer",
                                         kContinue + "until scene MainScene\nwait 0.3",
                                         kContinue + "until scene MainScene\nwait 2"));

TEST_F(KilledWin, TheDoubledCoinsKeepTheLevelsBookPointsAndTheirStage) {
    constexpr int kLevel = 42;
    Begin(kLevel, 2);
    // One point more fills the first stage.
    SaveManager::GetBookData().score = BookEvent::LoadStages()[0].needs - 1;
    SaveManager::SaveGameData();
    m_before = Now();
    Win();
    Run("until tappable \"Claim x2\"\nwait 0.5");
    const int coins = Unshown::Held(HeldKind::Coins), bookPoints = Unshown::Held(HeldKind::BookPoints);
    ASSERT_GT(bookPoints, 0);
    Run("tap \"Claim x2\"");
    driver.Until("the double coins", [this, coins] { return Wallet().coin == m_before.coins + 2 * coins; });

    KillAndRelaunch();
    const Shares after = Now();
    EXPECT_EQ(after.coins, m_before.coins + 2 * coins);
    EXPECT_EQ(after.bookPoints, m_before.bookPoints + bookPoints);
    EXPECT_EQ(after.bookStage, 1);
    EXPECT_EQ(after.crowns, m_before.crowns + 1);
}

TEST_F(KilledWin, TheDoubledCoinsComeOnceWithTheirCountsWhateverWriteAKillFollows) {
    Begin(42, 2);
    // The rescue counts the coins in a save of its own.
    AnimalSaveData& rescue = AnimalManager::GetAnimalData();
    ASSERT_TRUE(rescue.animal_open);
    rescue.stepLists[0] = {static_cast<int>(AnimalTaskType::coin), 0};
    AnimalManager::SaveData();
    // After each write of the frame in which the video ends, until one that lets them all through.
    for (int writes = 1;; ++writes) {
        SCOPED_TRACE(writes);
        // Under the day's limit of doubled wins.
        Run(fmt::format(R"(level {} "moves 2;goals red:3;r r b y;g b r g;y g y b;b y p p")", Wallet().curLevel));
        Run("set singleData.video_win_accumulate_num 0");
        Win();
        Run("until tappable \"Claim x2\"\nwait 0.5");
        const int coins = Wallet().coin, doubled = Unshown::Held(HeldKind::Coins);
        const int rescued = AnimalManager::TaskCount(AnimalTaskType::coin), videos = Single().video_all_accumulate_num;
        ASSERT_GT(doubled, 0);
        DataFolder::StopWritingAfterWrites(writes);
        // As the network reports the video's end: the button pays at the end of that frame.
        Scene::Root()->GetComponentInChildren<VideoButton>()->onCompleteCallBack();
        Step();
        const bool isCut = DataFolder::HasStoppedWriting();
        for (int launch = 0; launch < 2; ++launch) {
            KillAndRelaunch();
            EXPECT_EQ(Wallet().coin, coins + doubled);
            EXPECT_EQ(AnimalManager::TaskCount(AnimalTaskType::coin), rescued + doubled);
            EXPECT_EQ(Single().video_all_accumulate_num, videos + 1);
            EXPECT_EQ(Single().video_win_accumulate_num, 1);
        }
        if (!isCut) break;
    }
}

/// What the saves hold of a bonus phase's earnings, and the day's task that the first entry after the win draws.
struct Earned {
    int coins = 0;
    int bookPoints = 0;
    int taskCount = 0;
    int taskType = 0;
    int taskRow = 0;
    List<int> rescueCounts;

    bool operator==(const Earned&) const = default;
};

void PrintTo(const Earned& earned, std::ostream* out) {
    *out << fmt::format("coins {}, book points {}, task {} of type {} in row {}, rescue counts", earned.coins,
                        earned.bookPoints, earned.taskCount, earned.taskType, earned.taskRow);
    for (const int count : earned.rescueCounts) *out << " " << count;
}

enum class Ending { Kill, Touch, Alone };

/// A one-move win of level 30, which opens the day's tasks, with 19 moves left for the bonus phase.
constexpr const char* kWinWithMovesLeft = R"(clock "2025-06-17 10:00:00"
level 30 "moves 20;goals red:3;r r b y g b;g b r g y p;y g y b r g;b y p p g r;r g b y p y;g p r b y b"
set pref.standin_device_id kill-or-touch
set walletData.curLevel 30
set walletData.removeAds true
launch
dismiss
tap MainScene/Canvas/bottomPanel/mainBtn
wait 1
tap "Level 30"
wait 1
tap "Play"
until scene GameScene
wait 1
settle
swap 2,5 2,4
decided)";

/// Plays the win from a fresh start and ends its bonus phase `frames` after the win was booked: by a kill, or by the
/// player's touch on the board followed by the win screen and the map; or leaves it to its end. Then the game is
/// launched again.
Earned PlayAndEnd(Ending ending, int frames = 0) {
    Driver driver(AppOptions{.seed = 1});
    driver.print = [](std::string_view) {};
    driver.Run(kWinWithMovesLeft);
    driver.Step(frames);
    if (ending == Ending::Kill) {
        driver.Run("kill");
    } else {
        if (ending == Ending::Touch) driver.Run("until tappable TouchPanel\ntap TouchPanel");
        driver.Run("until tappable \"Continue\"\nwait 0.7\ntap \"Continue\"\nuntil scene MainScene\ndismiss\nquit");
    }
    driver.Run("clock \"2025-06-17 10:05:00\"\nlaunch\ndismiss");
    const GameProgress& progress = SaveManager::GetGameProgress();
    Earned earned{SaveManager::GetWalletData().coin, SaveManager::GetBookData().score, progress.task_num,
                  progress.task_type, progress.task_index};
    for (const AnimalDataStep& step : AnimalManager::GetAnimalData().stepLists) earned.rescueCounts.push_back(step.num);
    driver.Quit();
    return earned;
}

/// Frames after the win's booking: before the board takes a touch; while moves turn into specials, one of them in
/// the frame in which a move's flight lands; while the specials fire; while the last coins fly to the counter. A kill
/// counts as the player's touch in its frame.
class KilledOrTouchedInTheBonusPhase : public testing::TestWithParam<int> {};

TEST_P(KilledOrTouchedInTheBonusPhase, PaysTheSame) {
    const Earned touched = PlayAndEnd(Ending::Touch, GetParam());
    EXPECT_EQ(PlayAndEnd(Ending::Kill, GetParam()), touched);
}
INSTANTIATE_TEST_SUITE_P(Frames, KilledOrTouchedInTheBonusPhase, testing::Values(28, 175, 293, 360, 390, 421));

TEST(TouchedInTheBonusPhase, PaysTheCoinsOfFiredSpecialsThatAreStillOnTheirWay) {
    // The last special has fired, and three of its coins are flying to the counter.
    constexpr int kLastCoinsFlying = 421;
    EXPECT_EQ(PlayAndEnd(Ending::Touch, kLastCoinsFlying).coins, PlayAndEnd(Ending::Alone).coins);
}

}  // namespace
}  // namespace vireo
