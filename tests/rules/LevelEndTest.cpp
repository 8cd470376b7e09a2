// Goals, the win with its bonus phase, revives and the loss.

#include "core/lives/LifeManager.h"
#include "core/reward/Unshown.h"
#include "engine/io/Resources.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmValidate.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

// Brings a level to its decision and checks what is booked and which popup follows. A typical test
// loads a drawn board, makes one swap, then either waits for the rules to decide or calls their
// handlers (OnFuhuo, OnShowLose, OnSkipPanelClick) directly. Coins of a win enter the wallet at
// once, while Unshown holds the part that the screen has yet to show, so the tests read a level's
// earnings from there.
class LevelEnd : public BoardTest {
protected:
    static AlgorithmValidate& Rules() { return AlgorithmValidate::Instance(); }
    static WalletData& Wallet() { return SaveManager::GetWalletData(); }

    /// A level whose one move has been spent in vain, with the revive offer up.
    void RunOutOfMoves() {
        // The swap does make a match, but 3 reds of 99 do not help and the only move is gone.
        LoadSealed("rrbr%ygpb", "moves 1;goals red:99");
        Run("swap 3,0 2,0\nuntil FuhuoLayer");
    }
};

TEST_F(LevelEnd, GoalsCountAtOnceAndShowWhenTheIconsLand) {
    LoadSealed("rrbr", "goals red:2 red:5");
    Run("swap 3,0 2,0\nwait 0.25");
    // Two goals of one colour are served in order: of the three reds, two finish the first and one
    // takes the second from 5 to 4. m_targetCounts2 keeps the old numbers until the icons arrive.
    EXPECT_EQ(Game().m_targetCounts, (List<int>{0, 4}));
    EXPECT_EQ(Game().m_targetCounts2, (List<int>{2, 5}));
    Pass(1.8);
    EXPECT_EQ(Game().m_targeText[1]->text, "4");
    EXPECT_TRUE(Game().m_targetBox[0]->Find("Gou")->IsActive());
    EXPECT_FALSE(Game().m_targetBox[1]->Find("Gou")->IsActive());
}

TEST_F(LevelEnd, TheBonusPhaseTurnsMovesIntoSpecialsAndCoins) {
    Wallet().energy = 3;
    Load("moves 4;goals red:3;.....;.....;.....;rrbr.");
    const int coins = Wallet().coin;
    Run("swap 3,0 2,0");
    driver.Until("the win", [] { return Game().m_isComplete; });
    // The win is booked as soon as it is decided, before the bonus phase: next level, one life
    // back and 10 coins. A player who quits during the bonus loses none of it.
    EXPECT_EQ(Wallet().curLevel, kPlainLevel + 1);
    EXPECT_EQ(Wallet().energy, 4);
    EXPECT_EQ(Wallet().coin, coins + 10);

    Run("until WinLayer");
    EXPECT_EQ(Game().m_moveNum, -1);
    // One of 4 moves was spent, and the 3 left bring at least a coin each on top of the win's 10.
    // Specials may clear more, hence a lower bound.
    EXPECT_GE(Unshown::Held(HeldKind::Coins), 10 + 3);
    EXPECT_EQ(Wallet().coin, coins + Unshown::Held(HeldKind::Coins));
    EXPECT_EQ(Wallet().curLevel, kPlainLevel + 1);
}

TEST_F(LevelEnd, AWinOnTheLastMoveNeedsNoSpecialAndNoRefill) {
    Load("moves 1;goals red:3;%%%%%;rrbr%");
    Run("swap 3,0 2,0\nuntil WinLayer");
    EXPECT_EQ(Unshown::Held(HeldKind::Coins), 10);
}

TEST_F(LevelEnd, TheLastMovesDelayedHitStillWins) {
    for (const char* pair : {"**", "*-", "@@", "+-"}) {
        // The crate lies behind a closed cell, so only the effect of the combined pair reaches it,
        // and that comes after the last move is already spent. A loss declared at zero moves would
        // be too early.
        Load(fmt::format("moves 1;goals crate;%%%%;{}%1", pair));
        Run("swap 0,0 1,0");
        driver.Until("the decision", [] { return Game().m_isComplete || Game().m_isShow; });
        EXPECT_TRUE(Game().m_isWin) << pair;
    }
}

TEST_F(LevelEnd, SkippingPaysEveryMoveOnce) {
    constexpr int kLevel = 105, kMultiple = 3, kMovesLeft = 8;
    Global().isOpenBooks = true;
    Load("moves 9;goals red:3;%%%%%%%%%;ygpygpygp;%%%%%%%%%;rrbr%%%%%", kLevel);
    Run("swap 3,0 2,0");
    driver.Until("the first conversion", [] { return Game().m_moveNum < kMovesLeft; });
    // The phase is cut off midway: 9 moves less the swap leave 8, and with one already converted
    // this is 1.
    const int converted = kMovesLeft - Game().m_moveNum;
    Rules().OnSkipPanelClick();
    Run("until WinLayer\nwait 1");
    // Book points cover all 8 moves, 5 × 8 × 3 = 120, however many were converted before the skip.
    // Coins are added only for the rest: with one converted, 100 + 7.
    EXPECT_EQ(Unshown::Held(HeldKind::BookPoints), 5 * kMovesLeft * kMultiple);
    EXPECT_EQ(Unshown::Held(HeldKind::Coins), 100 + kMovesLeft - converted);
}

TEST_F(LevelEnd, ACoinLevelIsWonWhenItsMovesAreUsedUp) {
    LoadSealed("-$$%rrbr", "moves 2;goals coin:0");
    Play("swap 7,0 6,0");
    // The coin goal of 0 must not count as met at the start; the level goes on while a move is
    // left. The second move sets off the rocket, which takes the two coins.
    EXPECT_FALSE(Game().m_isWin);
    Run("cell 0,0\nuntil WinLayer");
    EXPECT_EQ(Unshown::Held(HeldKind::Coins), 2);
}

TEST_F(LevelEnd, PastTheLastLevelAWinCountsAChampionRound) {
    EnterLevel(driver, 5001);
    Rules().ImmediateWin();
    EXPECT_EQ(Wallet().curLevel, 5001);
    EXPECT_EQ(Wallet().championLv, 1);
}

TEST_F(LevelEnd, APaidReviveGrowsWithTheFailures) {
    // Up to 3 failures give 5 moves, each further one adds 5, and 30 is the limit: 7 failures give
    // 5 + 4 × 5 = 25.
    const std::pair<int, int> cases[] = {{0, 5}, {3, 5}, {4, 10}, {7, 25}, {20, 30}};
    for (const auto& [failures, moves] : cases) {
        SaveManager::GetGameProgress().levelFailCount = failures;
        RunOutOfMoves();
        Rules().OnFuhuo();
        EXPECT_EQ(Game().m_moveNum, moves) << failures;
        Pass(1.3);
        EXPECT_EQ(Game().m_moveText->text, std::to_string(moves));
    }
}

TEST_F(LevelEnd, LaterRevivesBringSpecialPieces) {
    const char* const brought[] = {"", "-", "*-", "*@", "@@", "@@"};
    for (int earlier = 0; earlier < 6; ++earlier) {
        RunOutOfMoves();
        // Loading the level starts it afresh, so the number of earlier revives is put in by hand.
        // It stops at 4, which is why the last two rounds bring the same pieces.
        Game().m_funhuoNum = std::min(earlier, 4);
        Rules().OnFuhuo();
        Play("");
        EXPECT_EQ(SpecialsOnBoard(), brought[earlier]);
        EXPECT_EQ(Game().m_funhuoNum, std::min(earlier + 1, 4));
    }
}

TEST_F(LevelEnd, ARevivedBoardWithoutAMoveIsReshuffled) {
    const std::pair<void (AlgorithmValidate::*)(), int> revives[] = {{&AlgorithmValidate::OnFuhuoVideo, 3},
                                                                     {&AlgorithmValidate::OnFuhuo, 5}};
    for (const auto& [revive, moves] : revives) {
        // Closed cells above keep new pieces out, so after the match only scattered pieces without
        // a move remain and the revive has to reshuffle.
        Load("moves 1;%%%%%%%;rrbr%yg");
        Run("swap 3,0 2,0\nuntil FuhuoLayer");
        (Rules().*revive)();
        Step(2);
        EXPECT_EQ(Game().m_moveNum, moves);
        EXPECT_TRUE(Game().m_shuffling) << moves;
    }
}

TEST_F(LevelEnd, TheSecondChanceIsForThoseWhoCameClose) {
    // Three reds of 6 are half and earn the offer, 3 of 7 do not. The last two reach 3 of 5 and 3
    // of 4 and still get none, so the share alone does not decide.
    const std::pair<const char*, bool> cases[] = {{"moves 1;goals red:6", true},
                                                  {"moves 1;goals red:7", false},
                                                  {"moves 1;goals red:3 crate:2", false},
                                                  {"moves 2;goals red:4", false}};
    for (const auto& [header, offered] : cases) {
        LoadSealed("rrbr", header);
        Play("swap 3,0 2,0");
        Rules().OnShowLose();
        EXPECT_EQ(Rules().SecondChange, offered) << header;
        // A second call turns the offer down, or confirms the loss where none was made; both end
        // at LoseLayer.
        Rules().OnShowLose();
        Run("wait 2\nexpect LoseLayer\nexpect no FuhuoLayer");
    }
}

TEST_F(LevelEnd, ALevelIsNeverBothLostAndWon) {
    LoadSealed("**%1", "goals crate");
    Run("swap 0,0 1,0");
    // The loss comes before the pair's blast has broken the crate, so the goal met afterwards must
    // not win. In the second half the goal is met first, and the loss is ignored.
    Rules().OnShowLose();
    Run("wait 8\nexpect LoseLayer\nexpect no WinLayer");
    EXPECT_EQ(Wallet().curLevel, kPlainLevel);

    LoadSealed("rrbr", "goals red:3");
    Run("swap 3,0 2,0\nwait 0.3");
    Rules().OnShowLose();
    Run("wait 1\nexpect no LoseLayer");
    EXPECT_TRUE(Game().m_isComplete);
}

TEST_F(LevelEnd, ACascadeThatEndsUnderTheSecondChanceWaitsForTheAnswer) {
    for (const bool taken : {false, true}) {
        LoadSealed("**%1", "moves 1;goals crate");
        // Makes the level look half done, which the second chance asks for.
        Game().totalTargetNum *= 2;
        Run("swap 0,0 1,0");
        Rules().OnShowLose();
        Run("wait 3\nexpect SecondChange");
        // The crate has broken by now, but the outcome was held back: taking the revive turns it
        // into a win, refusing it into a loss.
        taken ? Rules().OnFuhuo() : Rules().OnShowLose();
        Step(2);
        EXPECT_EQ(Game().m_isComplete, taken);
        EXPECT_EQ(Game().m_isLost, !taken);
    }
}

TEST_F(LevelEnd, AFaultyLevelFileGivesTheLifeBackAndReturnsToTheMap) {
    ExpectError("maps/map3");
    // Valid JSON that lacks the rest of a level, so it is the loading that fails and not the
    // parsing.
    Resources::Override("maps/map3", R"({"width": 40})");
    Wallet().curLevel = kPlainLevel;
    Wallet().energy = 2;
    Scene::Load("GameScene");
    Run("until \"This level could not be loaded*\"");
    // No life is taken on this direct way into the scene, so the one given back shows as 2
    // becoming 3.
    EXPECT_EQ(Wallet().energy, 3);
    Run("until scene MainScene");
}

}  // namespace
}  // namespace vireo
