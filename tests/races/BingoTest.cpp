/*
 * Tests the bingo event from its rules to its screen: which lines a turned cell completes, what
 * flips and full boxes pay, and that a kill at a bad moment neither loses nor doubles a reward.
 * Tests lay out a grid with Deal, then call BingoRules directly or tap through the screen. Many of
 * them kill and relaunch the game, so the progress and coins they read afterwards are the saved
 * ones. Cells are numbered from 1, row by row. The tutorial has tests of its own, since its flip,
 * its end and the popup queue are saved separately.
 */
#include <set>

#include "core/popup/UIPopManager.h"
#include "engine/io/DataFolder.h"
#include "map/MapTest.h"
#include "races/bingo/BingoRules.h"

namespace vireo {
namespace {

class Bingo : public MapTest {
protected:
    /// On the map of a Wednesday, with the tutorial done.
    void SetUp() override {
        // Set before the launch, so that the first popup does not start the tutorial.
        Run("set gameProgress.bingoGuide true");
        Launch(39);
    }

    // Leaves the count of lines and the claimed rewards as they were, so a test that depends on
    // them sets them itself.
    static void Deal(int level, int cards, List<int> turned) {
        Progress().bingoLevel = level;
        Progress().bingoCardNum = cards;
        Progress().bingoNumList = std::move(turned);
    }

    // A key of 0 matches no cell and therefore gives a full grid.
    static List<int> AllBut(int cells, int key) {
        List<int> keys;
        for (int i = 1; i <= cells; ++i) {
            if (i != key) keys.push_back(i);
        }
        return keys;
    }

    void Open() { Run("tap BingoBtn\nwait 0.3"); }
};

TEST_F(Bingo, LinesCompleteInTheirOrderAndFillAtMostThreeBoxes) {
    using Lines = List<BingoRules::Line>;
    // On the grid of 16, cell 7 finishes nothing, as 5 is missing from its row. Cell 4 then
    // completes the top row and the last column, in that order.
    Deal(0, 5, {1, 2, 3, 8, 12, 16, 6});
    EXPECT_EQ(BingoRules::Turn(7), Lines());
    EXPECT_EQ(BingoRules::Turn(4), (Lines{{1, 2, 3, 4}, {4, 8, 12, 16}}));
    EXPECT_EQ(Progress().bingoCount, 2);

    // The middle of the 25 cells completes a row, a column and both diagonals. All four lines are
    // returned, but the count stops at 3.
    Deal(2, 5, AllBut(25, 13));
    EXPECT_EQ(BingoRules::Turn(13),
              (Lines{{11, 12, 13, 14, 15}, {3, 8, 13, 18, 23}, {1, 7, 13, 19, 25}, {5, 9, 13, 17, 21}}));
    EXPECT_EQ(Progress().bingoCount, 3);

    Deal(9, 0, {});
    const RewardStep best = BingoRules::Prize(0);
    Deal(12, 0, {});
    // Levels 9 and 12 give the same first prize.
    EXPECT_EQ(BingoRules::Prize(0), best);
}

TEST_F(Bingo, AWinEarnsACardAndEveryFlipPaysEvenAfterTheScreenHasClosed) {
    ServeEasyLevel(39);
    TapPlay();
    WinAndReturn();
    Run("wait 4\ndismiss");
    ASSERT_EQ(Progress().bingoCardNum, 3);

    const int coins = Wallet().coin;
    Open();
    // The button for five flips is tapped with three cards, and the screen is closed while they
    // are being turned. All three must still count, so the next tap finds no cards left.
    Run("tap flip5Btn\ntap LuckyBingo/closeBtn\nwait 1.6\ntap flipBtn\nuntil \"You have no bingo cards.\"");
    Run("tap LuckyBingo/closeBtn\nwait 1.5\nexpect no BingoBtn/redDot");
    EXPECT_EQ(Progress().bingoNumList.Count(), 3);
    // Three flips bring 6 coins, which is 2 each.
    EXPECT_EQ(Wallet().coin, coins + 6);
}

TEST_F(Bingo, AFlipPaysItsCoinsWithTheCardSoAKillDuringTheirFlightKeepsThem) {
    Deal(0, 1, {});
    const int coins = Wallet().coin;
    Open();
    Run("tap flipBtn");
    // Polls in small steps for up to two seconds, to catch the flip soon after it is booked and
    // before its animation has ended.
    for (int step = 0; step < 40 && Progress().bingoNumList.empty(); ++step) Run("wait 0.05");
    ASSERT_EQ(Progress().bingoNumList.Count(), 1);
    // The coin is still rising.
    Run("wait 0.3\nkill\nlaunch");
    EXPECT_EQ(Progress().bingoNumList.Count(), 1);
    EXPECT_EQ(Progress().bingoCardNum, 0);
    EXPECT_EQ(Wallet().coin, coins + BingoRules::kCoinsPerFlip);
}

TEST_F(Bingo, AFlipIsBookedWholeInTheFrameOfItsTapLevelUpIncluded) {
    struct Case {
        const char* name;
        List<int> turned;
        int level, cards, coins;
    };
    const auto coinsOf = [](int box) {
        const RewardStep prize = BingoRules::Prize(box);
        return prize.type == RewardType::Coin ? prize.num : 0;
    };
    // Prizes depend on the current level, so level 0 has to be dealt before they are added up.
    Deal(0, 0, {});
    const int levelUpCoins = coinsOf(0) + coinsOf(1) + coinsOf(2);
    // The last cell completes its row, its column and a diagonal: the three boxes and the level.
    for (const Case& c :
         {Case{"one cell", {}, 0, 2, 0}, Case{"the third line", AllBut(16, 16), 1, 2 + 4, levelUpCoins}}) {
        SCOPED_TRACE(c.name);
        Deal(0, 3, c.turned);
        // Deal does not touch this count, and a line left over from before would fill the boxes
        // too early.
        Progress().bingoCount = 0;
        const int coins = Wallet().coin;
        Open();
        // There is no wait between tap and kill: the cell, the card, the coins and the level-up
        // all have to be saved at once, not when the animation ends.
        Run("tap flipBtn\nkill\nlaunch");
        EXPECT_EQ(Progress().bingoLevel, c.level);
        EXPECT_EQ(Progress().bingoNumList.Count(), c.level == 0 ? c.turned.Count() + 1 : 0);
        EXPECT_EQ(Progress().bingoCount, 0);
        EXPECT_EQ(Progress().bingoCardNum, c.cards);
        EXPECT_EQ(Wallet().coin, coins + BingoRules::kCoinsPerFlip + c.coins);
        Run("dismiss");
    }
}

TEST_F(Bingo, AFlipLandsWhereItsGridDecidesWhateverTheGameDrewBefore) {
    const auto flipThree = [this](int draws) {
        Deal(2, 3, {});
        // Moves the game's shared random numbers on. Seven extra draws must not change which cells
        // the same grid turns.
        for (int i = 0; i < draws; ++i) Random::Range(0, 100);
        Open();
        Run("tap flip5Btn\nwait 3\ntap LuckyBingo/closeBtn\nwait 0.5");
        return Progress().bingoNumList;
    };
    const List<int> turned = flipThree(0);
    ASSERT_EQ(turned.Count(), 3);
    EXPECT_EQ(flipThree(7), turned);

    // Yet each grid draws on its own: over many periods every cell is turned first, by a roulette of 16 to 31 steps.
    std::set<int> firstCells;
    // 160 periods for 16 cells give every cell ample chance to come up. On an empty grid the steps
    // fix the cell: 16 steps end at cell 1, 20 at cell 5 and 31 at cell 16.
    for (int week = 1; week <= 160; ++week) {
        Deal(0, 1, {});
        Progress().bingo_start_day = week;
        const BingoRules::Flip flip = BingoRules::FlipNext();
        EXPECT_GE(flip.steps, 16);
        EXPECT_LT(flip.steps, 32);
        EXPECT_EQ(flip.key, flip.steps - 16 + 1);
        firstCells.insert(flip.key);
    }
    EXPECT_EQ(firstCells.size(), 16U);
}

TEST_F(Bingo, TheThirdLinePaysEachBoxOnceHoweverOftenClaimIsTapped) {
    // Cell 2 is the only one left, so the flip must land there. With two lines already counted, it
    // fills the third box.
    Deal(1, 1, AllBut(16, 2));
    Progress().bingoCount = 2;
    const int coins = Wallet().coin, tnt = Wallet().tool_bring_2.num, hammers = Wallet().tool_game_1.num;
    Open();
    // Box 1 is claimed twice before the flip, and box 3 twice after it. The totals below allow one
    // payment for each.
    Run("tap box1/claimBtn\ntap box1/claimBtn\ntap flipBtn\nuntil box3/claimBtn");
    Run("tap box2/claimBtn\ntap box3/claimBtn\ntap box3/claimBtn\nwait 4\nexpect no box1/claimBtn");

    EXPECT_EQ(Wallet().coin, coins + 30 + BingoRules::kCoinsPerFlip);
    EXPECT_EQ(Wallet().tool_bring_2.num, tnt + 1);
    EXPECT_EQ(Wallet().tool_game_1.num, hammers + 1);
    // The single card was spent and the level-up gave 4 new ones. The claims are cleared for the
    // next level, so its boxes start unpaid.
    Run("expect \"4\"\nkill\nexpect gameProgress.bingoLevel 2\nexpect gameProgress.bingoRewardGet 0\n"
        "expect gameProgress.bingoCardNum 4");
}

TEST_F(Bingo, ALevelUpThatWasCutShortIsMadeUpForEvenInTheNextPeriod) {
    // Sets up the moment before a level-up: a full grid and three counted lines, but still the old
    // level.
    Deal(2, 0, AllBut(25, 0));
    Progress().bingoCount = 3;
    Progress().bingoRewardGet = 2;
    const int coins = Wallet().coin;
    Run("quit\nclock +2d\nlaunch");
    // The piggy bank's first popup and the books' start, which the first launch left owed, come first.
    CloseWhatCovers("UI/LuckyBingo/LuckyBingo");
    // The kill follows almost at once after the screen opens, so the owed coins must be booked by
    // then and not at the end of an animation.
    Run("until LuckyBingo\nwait 0.2\nkill\nlaunch");
    EXPECT_EQ(Wallet().coin, coins + 50);
}

TEST_F(Bingo, AFullGridCostsNoCard) {
    Deal(0, 2, AllBut(16, 0));
    Open();
    // There is no cell left to turn, so neither button may spend a card.
    Run("tap flipBtn\ntap flip5Btn\nwait 3");
    EXPECT_EQ(Progress().bingoCardNum, 2);
}

TEST_F(Bingo, LeftOverCardsArePlayedOrGivenUp) {
    Run("expect \"1d 13h\"\nclock +2d\nwait 1.1\nexpect no BingoBtn\nquit\nlaunch");
    CloseWhatCovers("UI/LuckyBingo/LuckyBingo");
    Run("until tappable LuckyBingo/closeBtn");
    // "Stay" returns to the screen with both cards kept; "Quit" gives them up, and the count falls
    // to 0.
    Run("tap LuckyBingo/closeBtn\nwait 0.4\ntap \"Stay\"\nwait 0.4");
    EXPECT_EQ(Progress().bingoCardNum, 2);
    Run("tap LuckyBingo/closeBtn\nwait 0.4\ntap \"Quit\"\nwait 0.5\nexpect no LuckyBingo");
    EXPECT_EQ(Progress().bingoCardNum, 0);
}

/// The first period's popup opens the screen, whose tutorial gives the card to try.
using BingoFirstOpen = MapTest;

TEST_F(BingoFirstOpen, AKillBeforeThePopupOpenedQueuesItAgainAtTheNextLaunch) {
    // The album's welcome opens first.
    Run("set walletData.curLevel 73\nlaunch\nuntil \"New Album!\"");
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::Bingo));
    Run("kill\nlaunch");
    // The period has begun but the tutorial has not, so the queued popup is what still brings the
    // player to the screen.
    ASSERT_NE(Progress().bingo_start_day, 0);
    ASSERT_FALSE(Progress().bingoGuide);
    const int coins = Wallet().coin;
    Run("dismiss");
    EXPECT_TRUE(Progress().bingoGuide);
    EXPECT_EQ(Progress().bingoNumList.Count(), 1);
    EXPECT_EQ(Wallet().coin, coins + BingoRules::kCoinsPerFlip);
    // A seen popup must not come back at the next launch, or the tutorial would be offered twice.
    Run("kill\nlaunch");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::Bingo));
}

TEST_F(Bingo, AKillBeforeTheTutorialsFlipShowsItAgainOnTheSameCard) {
    Progress().bingoGuide = false;
    Run("open UI/LuckyBingo/LuckyBingo\nuntil \"Flip cards to get a bingo!\"\nkill\nlaunch");
    const int cards = Progress().bingoCardNum, coins = Wallet().coin;
    // The tutorial already counts as started although its flip was never made. The queue, not this
    // flag, is what brings the screen back.
    ASSERT_TRUE(Progress().bingoGuide);
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::Bingo));
    Run("until \"Flip cards to get a bingo!\"\ntap flipBtn\nwait 3");
    EXPECT_EQ(Progress().bingoNumList.Count(), 1);
    // The flip spends one of the cards held before it, so showing the tutorial again has not given
    // away another.
    EXPECT_EQ(Progress().bingoCardNum, cards - 1);
    EXPECT_EQ(Wallet().coin, coins + BingoRules::kCoinsPerFlip);
    Run("kill\nlaunch");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::Bingo));
}

TEST_F(Bingo, AQuitBeforeTheTutorialsFlipShowsItAgainAtTheNextLaunch) {
    Progress().bingoGuide = false;
    // The same interruption through an orderly quit, which must leave the popup owed just as a
    // kill does.
    Run("open UI/LuckyBingo/LuckyBingo\nuntil \"Flip cards to get a bingo!\"\nquit\nlaunch");
    const int cards = Progress().bingoCardNum, coins = Wallet().coin;
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::Bingo));
    Run("until \"Flip cards to get a bingo!\"\ntap flipBtn\nwait 3");
    EXPECT_EQ(Progress().bingoNumList.Count(), 1);
    EXPECT_EQ(Progress().bingoCardNum, cards - 1);
    EXPECT_EQ(Wallet().coin, coins + BingoRules::kCoinsPerFlip);
    Run("quit\nlaunch");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::Bingo));
}

/// The write after which a kill falls in the tutorial's flip: the flip's, the tutorial's end, or the queue's note that
/// the screen has been seen.
class KilledTutorialFlip : public Bingo, public testing::WithParamInterface<const char*> {};

TEST_P(KilledTutorialFlip, IsBookedOnceOrLeavesTheScreenOwed) {
    Progress().bingoGuide = false;
    Run("open UI/LuckyBingo/LuckyBingo\nuntil \"Flip cards to get a bingo!\"");
    const int coins = Wallet().coin;
    // Armed after the screen has opened, so that writes made while opening it do not use up the
    // stop. What is written after the named file is lost, as if the game had died there.
    DataFolder::StopWritingAfter(GetParam());
    Run("tap flipBtn\nwait 0.1");
    // If the named file were never written, the kill would fall at no particular point and the
    // case would prove nothing.
    ASSERT_TRUE(DataFolder::HasStoppedWriting());
    Run("kill\nlaunch");
    // Two outcomes are allowed: the flip is saved together with its coins, or it is lost and both
    // the tutorial and its popup are still owed. Coins without the cell, or a lost flip with
    // nothing owed, would fail.
    const bool isBooked = Progress().bingoNumList.Count() == 1;
    EXPECT_EQ(Wallet().coin, coins + (isBooked ? BingoRules::kCoinsPerFlip : 0));
    if (!isBooked) {
        EXPECT_TRUE(BingoRules::IsTutorialDue()) << "the flip is lost with its tutorial ended";
        EXPECT_TRUE(UIPopManager::Owed().Contains(PopLayerName::Bingo)) << "the flip is lost with its screen";
    }
    // Shown again if it is owed, and closed; then nothing more of it comes, and the tutorial is over.
    Run("dismiss\nkill\nlaunch\ndismiss");
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::Bingo));
    EXPECT_FALSE(BingoRules::IsTutorialDue());
    // A repeated tutorial may make up for the lost flip, but must not add a second one to a flip
    // already booked.
    EXPECT_LE(Progress().bingoNumList.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Writes, KilledTutorialFlip,
                         testing::Values("GameConfig.save", "prefs.json", "OwedPopups.save"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Cuts the name at its dot, because test names may hold only letters,
                             // digits and underscores: "prefs.json" becomes "prefs".
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace vireo
