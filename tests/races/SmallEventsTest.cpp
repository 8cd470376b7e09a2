/*
 * Checks the chests, the daily task, the super ball and the hundred-level reward by their effect
 * on the wallet and the saved progress. A test launches at a level, puts the progress just short
 * of or at the step in question, then wins a level or taps through the screens. Balances are
 * compared with a reading taken just before the action, so what the launch itself gave does not
 * matter. Where a reward must survive, the script kills and relaunches the app and reads the
 * progress again.
 */
#include "core/lives/LifeManager.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Unshown.h"
#include "drive/Targets.h"
#include "map/MapTest.h"
#include "map/level/LevelBooking.h"
#include "races/tasks/TaskManager.h"

namespace vireo {
namespace {

class SmallEvents : public MapTest {
protected:
    void Launch(int level) {
        // Set before the launch, so that the map already finds the bingo guide marked as done when
        // it opens.
        Run("set gameProgress.bingoGuide true");
        MapTest::Launch(level);
    }

    // Leaves the app on the map with the win booked. The level served is the current one, so
    // curLevel must be right beforehand; the closing wait gives the map time to react to the win
    // before a test looks at it.
    void WinLevel() {
        ServeEasyLevel(Wallet().curLevel);
        TapPlay();
        WinAndReturn();
        Run("wait 5");
    }

    // Two taps on the same spot: the first opens the chest, the second takes what it shows once
    // "Tap to claim" is up. The last wait lets the popup finish before the next command.
    void OpenChest() { Run("wait 0.6\ntap 360,900\nuntil \"Tap to claim\"\nwait 0.5\ntap 360,900\nwait 2.5"); }

    // `claimed` is also the index of the next chest to pay. The tests show chests falling due at
    // 5, 15 and 30 collected and paying 50, 100 and 200 coins, so SetChests(15, 0) leaves two to
    // claim.
    static void SetChests(int collected, int claimed) {
        Progress().carnie_open = true;
        Progress().carnie_progress_lv = collected;
        Progress().carnie_reward_index = claimed;
        // Plain writes to the progress announce nothing, so the event is raised by hand for
        // whatever on the map shows the chests.
        Trigger(Event::GetCarnieLv);
    }

    // Goes after Launch, because entering the map on a new day draws a task of its own and would
    // replace this one. `row` picks the task's row and `count` is the progress made in it.
    static void SetTask(DailyTask type, int row, int count) {
        Progress().task_type = static_cast<int>(type);
        Progress().task_index = row;
        Progress().task_num = count;
        Trigger(Event::GetTaskOpen);
    }
};

TEST_F(SmallEvents, TheChestsCountWinsOnceStartedAndGiveTheirGiftOnce) {
    Launch(34);
    Run("tap CarnieBtn\nwait 0.4\ntap \"Start\"\nwait 3\ntap CarnieBtn\nwait 0.4\ntap \"Play\"\nuntil "
        "StartLayer\ndismiss");
    // Starting the event gives half an hour of unlimited lives. The range of 1780 to 1800 seconds
    // leaves room for the time the script has taken since.
    EXPECT_NEAR(LifeManager::UnlimitSecondsLeft(), 1790, 10);
    WinLevel();
    // The first chest needs 5 and the win has added 1, hence 4 more. A count that also included
    // wins from before the start would show another number.
    Run("dismiss\ntap CarnieBtn\nuntil \"*collect 4 more windmills for the next reward!\"");
}

TEST_F(SmallEvents, ReachedChestsArePaidOneAfterAnother) {
    Launch(34);
    SetChests(15, 0);
    const int coins = Wallet().coin;
    Run("tap \"Claim\"\nwait 0.4\ntap CarnieReward/bg/startBtn");
    OpenChest();
    EXPECT_EQ(Wallet().coin, coins + 50);
    // No second tap on "Claim" is needed: with 15 collected the screen returns by itself for the
    // chest that is still due.
    Run("tap CarnieReward/bg/startBtn");
    OpenChest();
    Run("expect no CarnieReward\nexpect no \"Claim\"\nkill\nlaunch");
    // 50 for the first chest and 100 for the second. Reading the wallet after the kill shows that
    // both payments had been saved.
    EXPECT_EQ(Wallet().coin, coins + 150);
    EXPECT_EQ(Progress().carnie_reward_index, 2);
}

TEST_F(SmallEvents, AChestIsPaidAsItsPopupOpensSoAKillBeforeItsLastTapKeepsIt) {
    struct Case {
        int collected;
        const char* claim;
        int coins;
    };
    const Case cases[] = {
        {5, "tap \"Claim\"\nwait 0.4\ntap CarnieReward/bg/startBtn\nwait 0.6\ntap 360,900\nuntil \"Tap to claim\"", 50},
        // The video doubles the third chest of Christmas Bells, and its popup opens as the video ends.
        {30, "open UI/pack/ChristmasBells\nwait 0.4\ntap videoBtn\nuntil VideoAd\nwait 4\nuntil \"Tap to open\"", 400},
    };
    Launch(34);
    for (const Case& chest : cases) {
        // Each case starts at the chest it is about: 5 collected with none claimed is the first
        // chest, 30 with two claimed is the third.
        SetChests(chest.collected, chest.collected == 5 ? 0 : 2);
        const int coins = Wallet().coin;
        Run(chest.claim);
        // The kill comes while the popup still waits for its last tap, so the coins and the raised
        // index must have been saved by then. Were only one of them saved, the chest would be lost
        // or paid twice.
        Run("kill\nlaunch\ndismiss");
        EXPECT_EQ(Progress().carnie_reward_index, chest.collected == 5 ? 1 : 3);
        EXPECT_EQ(Wallet().coin, coins + chest.coins);
        Run("expect no \"Claim\"");
    }
}

TEST_F(SmallEvents, AChestOfAPastPeriodMustBeClaimed) {
    Launch(34);
    SetChests(31, 2);
    const int coins = Wallet().coin;
    // Two days on, the period is over, so the button is gone from the map, and the screen is
    // opened directly to reach the third chest that is still owed.
    Run("quit\nclock +2d\nlaunch\ndismiss\nexpect no CarnieBtn\nopen UI/pack/CarnieReward\nwait 0.4");
    // With a chest owed, the screen offers no close button and ignores a tap outside it; claiming
    // is the only way on.
    Run("expect no CarnieReward/bg/closeBtn\ntap 10,10\nwait 0.4\ntap \"Claim\"");
    OpenChest();
    // Only the next launch begins the new period: the button is back and the count of 31 has gone
    // to 0.
    Run("quit\nlaunch\ndismiss\nexpect CarnieBtn");
    EXPECT_EQ(Wallet().coin, coins + 200);
    EXPECT_EQ(Progress().carnie_progress_lv, 0);
}

TEST_F(SmallEvents, AVideoDoublesABellsChestAndANewRoundFollowsTheThird) {
    Launch(34);
    SetChests(30, 2);
    const int coins = Wallet().coin;
    Run("open UI/pack/ChristmasBells\nwait 0.4\ntap videoBtn\nuntil VideoAd\nwait 10\ndismiss");
    // The third chest holds 200 coins and the video doubles it.
    EXPECT_EQ(Wallet().coin, coins + 400);

    Run("open UI/pack/ChristmasBellsBtn\nwait 0.1\ntap ChristmasBellsBtn\nwait 0.4\ntap \"New Round\"");
    // A new round clears both the count and the claimed index, but leaves the event open, so the
    // player need not start it again.
    EXPECT_EQ(Progress().carnie_progress_lv, 0);
    EXPECT_EQ(Progress().carnie_reward_index, 0);
    EXPECT_TRUE(Progress().carnie_open);
}

TEST_F(SmallEvents, EveryChestClaimedIsAWinWhileTheClockRunsAndAnEndOnceItHasRunOut) {
    struct Case {
        const char* screen;
        /// The launch is on a Wednesday, and the weekdays' period ends as Friday begins.
        const char* clock;
        const char* text;
        // From Wednesday 10:00 to the start of Friday is 38 hours, shown as 1d 14h.
        const char* clockText;
        const char* button;
    };
    const Case cases[] = {
        {"CarnieReward", "2026-03-04 10:00:00", "You opened every chest!*A new round starts when the time is up.",
         "1d 14h", "OK"},
        {"ChristmasBells", "2026-03-04 10:00:00", "You opened every chest!*Start a new round for more bells.", "1d 14h",
         "New Round"},
        // Past the period's end, before a map entry has begun the next.
        {"CarnieReward", "2026-03-06 00:00:01", "Rizivodi Div has ended.*You opened every chest!", "Finish", "OK"},
        {"ChristmasBells", "2026-03-06 00:00:01", "Jingle Bells has ended!*You can start a new round!", "Finish",
         "New Round"},
    };
    Launch(34);
    for (const Case& state : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", state.screen, state.clock));
        // Set anew for each case, as opening the screen or moving the clock may change the
        // progress. 30 collected and 3 claimed means that nothing is left to take.
        SetChests(30, 3);
        Run(fmt::format("clock \"{}\"\nopen UI/pack/{}\nwait 0.5", state.clock, state.screen));
        Run(fmt::format("expect \"{}\"\nexpect \"{}\"", state.text, state.clockText));
        const List<Ref<Object>> label = FindShown({"startBtn/Text"});
        ASSERT_EQ(label.Count(), 1);
        EXPECT_EQ(label[0]->GetComponent<Text>()->text, state.button);
        for (const char* chest : {"chest1", "chest2", "chest3"}) {
            const List<Ref<Object>> shown = FindShown({chest});
            ASSERT_EQ(shown.Count(), 1);
            EXPECT_TRUE(shown[0]->GetComponent<Image>()->sprite.Name().ends_with("_open")) << chest;
        }
        // The clock goes back inside the period before the next case writes its progress, or that
        // progress would be set in a period that is already over.
        Run(fmt::format("tap {}/bg/closeBtn\nwait 0.5\nclock \"2026-03-04 10:00:00\"", state.screen));
    }

    // The clock runs out while the screen shows.
    Run("clock \"2026-03-05 23:59:58\"\nopen UI/pack/CarnieReward\nwait 0.5\nexpect \"You opened every chest!*\"");
    // The screen opened two seconds before midnight, so this wait carries it past the end, and the
    // texts must change without it being reopened.
    Run("wait 3\nexpect \"Rizivodi Div has ended.*\"\nexpect \"Finish\"");
}

TEST_F(SmallEvents, AWinThatFinishesTheTaskOpensItsScreenAndTheNextTypeFollows) {
    Launch(31);
    // One win short: the level won below takes the count from 4 to 5 and finishes the task.
    SetTask(DailyTask::Wins, 6, 4);
    WinLevel();
    EXPECT_EQ(Progress().task_num, 5);
    const int coins = Wallet().coin;
    // The screen opens once that day, behind the win's popups; the player claims from it through the button.
    std::string closed;
    // Collects what the driver reports, because "dismiss" closes popups without saying which in
    // any other way. The string must outlive every later Run in this test.
    driver.print = [&](std::string_view line) { closed += std::string(line) + "\n"; };
    Run("dismiss");
    EXPECT_NE(closed.find("closed UI/task/TaskLayer2"), std::string::npos) << closed;
    Run("quit\nlaunch\ndismiss\ntap taskBtn\nuntil tappable TaskLayer2/bg/panel2/claim\nwait 0.3\ntap "
        "\"Claim\"\ndismiss");
    EXPECT_EQ(Wallet().coin, coins + 150);
    EXPECT_EQ(Progress().task_type, static_cast<int>(DailyTask::Propellers));
    Run("expect no taskBtn/redDot");
}

TEST_F(SmallEvents, ClearedLeavesReachTheTaskAtTheWin) {
    Launch(31);
    SetTask(DailyTask::GreenPieces, 0, 0);
    // One swap makes a row of three greens, which is both the level's goal and progress for the
    // task.
    Run(R"(level 31 "moves 1;goals green:3;g g b y;r b g r;y r y b;b y p p")");
    TapPlay();
    WinAndReturn();
    Run("wait 5");
    // At least 3, as falling pieces may clear more greens. The level gathers its count in
    // Global().taskNum, and the win moves it into the progress and empties it.
    EXPECT_GE(Progress().task_num, 3);
    EXPECT_EQ(Global().taskNum, 0);
}

TEST_F(SmallEvents, TiersAreClaimedInAnyOrderAndTheScreenComesBackBetweenThem) {
    Launch(31);
    SetTask(DailyTask::LightBalls, 5, 120);
    const int coins = Wallet().coin, gloves = Wallet().tool_game_2.num;
    // Stands for progress that a lost level left behind. It belongs to the task of light balls and
    // must be gone when the next type takes over.
    Global().taskNum = 30;
    // Queued by hand so that the test can see the entry leave the queue once every tier has been
    // claimed.
    UIPopManager::AddPopList(PopLayerName::TaskLayer);
    // Tier 3 is tapped again after the screen has come back. The totals below allow for one claim
    // of each tier, in the order 3, 1, 2.
    Run("tap taskBtn\nwait 0.4\ntap tier3/claim\nuntil tappable tier1/claim\nwait 0.3\ntap tier3/claim\ntap "
        "tier1/claim");
    Run("until tappable tier2/claim\nwait 0.3\ntap tier2/claim\nwait 3\nexpect no TaskLayer6");
    EXPECT_EQ(Wallet().coin, coins + 40);
    EXPECT_EQ(Wallet().tool_game_2.num, gloves + 1);
    EXPECT_EQ(Progress().task_type, static_cast<int>(DailyTask::GreenPieces));
    EXPECT_EQ(Global().taskNum, 0) << "light balls of a lost level would count as leaves";
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::TaskLayer));
    EXPECT_EQ(Unshown::Held(HeldKind::Coins), 0) << "the next coin bar would show too little";
}

TEST_F(SmallEvents, TheCardPackTierStaysClaimedAfterACrash) {
    Launch(80);
    SetTask(DailyTask::Tnt, 4, 450);
    const int hammers = Wallet().tool_game_1.num;
    // The kill comes as the pack's popup shows. The tier must already be marked as claimed, or the
    // pack could be taken again after the relaunch.
    Run("tap taskBtn\nwait 0.4\ntap tier3/claim\nexpect PasterReward\nkill\nlaunch");
    EXPECT_TRUE(Progress().task_reward_3);
    EXPECT_EQ(Wallet().tool_game_1.num, hammers);
}

TEST_F(SmallEvents, ANewDayDropsTheOldTask) {
    Launch(31);
    SetTask(DailyTask::Wins, 1, 3);
    // The task runs until midnight: 14 hours from 10:00, less the seconds already spent, reads 13h
    // 59m. A relaunch on the same day keeps the count of 3, one on the next day drops it.
    Run("quit\nlaunch\nexpect gameProgress.task_num 3\nexpect \"13h 59m\"\nquit\nclock +1d\nlaunch\nexpect "
        "gameProgress.task_num 0");

    // What a lost level leaves for the next win is in the unit of the day's task, not the next day's.
    Run("dismiss");
    TurnToPage(MapPage::Main);
    // The day changes while the app is on the map, and 900 reds cannot be cleared in one move, so
    // the level is lost and the new day is noticed only on the return.
    Run(R"(clock +1d
           level 31 "moves 1;goals red:900;r r b y;g b r g;y g y b;b y p p")");
    TapPlay();
    MakeMove();
    Global().taskNum = 30;
    Run("until FuhuoLayer\ndismiss\nuntil scene MainScene\nwait 1");
    EXPECT_EQ(Progress().task_day, DateTime::Now().DayOfYear());
    EXPECT_EQ(Global().taskNum, 0);
}

TEST_F(SmallEvents, TheDaysTaskIsDrawnEvenlyAndWhatWasDrawnBeforeItChangesNothing) {
    Launch(31);
    const auto drawn = [] { return std::pair(Progress().task_type, Progress().task_index); };
    constexpr int kDay = 168;
    TaskManager::DrawTask(kDay);
    const auto first = drawn();
    // As much as a bonus phase or a launch's popups may draw before the map is entered.
    for (const int before : {1, 2, 3, 5, 8, 13}) {
        // Advances the shared random stream. The draw must depend on the day alone, or the same
        // day could give another task after a relaunch.
        for (int i = 0; i < before; ++i) Random::Range(0, 100);
        TaskManager::DrawTask(kDay);
        EXPECT_EQ(drawn(), first) << before << " draws before";
    }

    // Six types over 1200 days make 200 each. Types 2 and 3 split theirs over two rows, so 100 for
    // each of those rows.
    constexpr int kDays = 1200;
    std::map<std::pair<int, int>, int> byRow;
    for (int day = 1; day <= kDays; ++day) {
        TaskManager::DrawTask(day);
        ++byRow[drawn()];
    }
    // Each type as often, and the wins and the propellers in either of their two rows.
    const std::map<std::pair<int, int>, int> expected{{{1, 0}, 200}, {{2, 1}, 100}, {{2, 6}, 100}, {{3, 2}, 100},
                                                      {{3, 7}, 100}, {{4, 3}, 200}, {{5, 4}, 200}, {{6, 5}, 200}};
    // Comes before the lookups, because operator[] adds the rows it does not find. An unexpected
    // row makes the sizes differ; a missing one reads as 0 below.
    ASSERT_EQ(byRow.size(), expected.size());
    for (const auto& [row, count] : expected) {
        const int got = byRow[row];
        // An even draw strays by about 13 around 200 and 10 around 100 (one standard deviation),
        // so 45 passes chance but not a skewed draw.
        EXPECT_NEAR(got, count, 45) << "type " << row.first << ", row " << row.second;
    }
}

TEST_F(SmallEvents, TheTenthWinUnlocksTheSuperBall) {
    Run("set gameProgress.superball_count 9");
    Launch(291);
    Run("tap SuperBallBtn\nwait 1\ntap infoBtn\nwait 0.4\ntap \"Got it\"\nwait 0.4\nexpect "
        "SuperBall/bg/infoBtn\ndismiss");
    WinLevel();
    EXPECT_TRUE(UIPopManager::Queued().Contains(PopLayerName::ActiveSuperBall));
    // The first tap only moves the popup on, and the second closes it. The unlock is read after a
    // kill to show that it was saved.
    Run("dismiss\nopen UI/SuperBall/ActiveSuperBall\nwait 0.5\ntap 20,20\nwait 0.5\nexpect ActiveSuperBall\ntap 20,20");
    Run("wait 0.1\nexpect no ActiveSuperBall\ndismiss\nexpect \"10/10\"\nkill\nexpect gameProgress.superball_open "
        "true");
}

TEST_F(SmallEvents, ALossOnlyResetsAnUnlockedSuperBall) {
    Launch(291);
    // Below ten wins a loss costs nothing. At ten, with the ball unlocked, it takes away both the
    // count and the ball.
    Progress().superball_count = 9;
    BookLostLevel();
    EXPECT_EQ(Progress().superball_count, 9);

    Progress().superball_count = 10;
    Progress().superball_open = true;
    BookLostLevel();
    EXPECT_EQ(Progress().superball_count, 0);
    EXPECT_FALSE(Progress().superball_open);
}

TEST_F(SmallEvents, TheHundredLevelRewardPaysAsItOpensAndCannotBeClosedEarly) {
    Launch(101);
    const int coins = Wallet().coin;
    Run("open UI/pack/HunderdLevel\nwait 0.6\ntap 20,20\nwait 0.1\nexpect \"You beat 100 levels*\"");
    // Paid although the early tap has left the popup open. The same total after it closes shows
    // that closing pays nothing more.
    EXPECT_EQ(Wallet().coin, coins + 500);
    Run("wait 2\ntap 20,20\nwait 5\nexpect no HunderdLevel");
    EXPECT_EQ(Wallet().coin, coins + 500);
    // An hour of unlimited lives is 3600 seconds, less what the script has used.
    EXPECT_GT(LifeManager::UnlimitSecondsLeft(), 3500);
}

}  // namespace
}  // namespace vireo
