// Swaps, matches and gravity, as pictures before and after.

#include "rules/AlgorithmAi.h"
#include "rules/AlgorithmMatch.h"
#include "rules/AlgorithmSwap.h"
#include "rules/AlgorithmValidate.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

// Describes one swap or tap as a picture of the board before it and another after everything has
// settled. Moves::Check loads each case sealed, so no new pieces drop in, plays the move and
// compares both the picture and the moves spent. Rows are drawn from the top down, while cells are
// named column first and counted from the bottom left. The later tests use the same pictures but
// look inside the move, at falls, delays, shuffles and hints.
struct MoveCase {
    const char* what;
    const char* before;
    const char* move;
    const char* after;
    // Letters defined here are for input only. The picture afterwards draws a goal piece as G and
    // a piece that was covered by its plain colour.
    const char* legend = "";
};

class Moves : public BoardTest {
protected:
    void Check(std::initializer_list<MoveCase> cases, int movesSpent) {
        for (const MoveCase& one : cases) {
            SCOPED_TRACE(one.what);
            LoadSealed(one.before, one.legend);
            Play(one.move);
            EXPECT_EQ(Picture(), one.after);
            // Tells a swap that was refused or undone from one that counted, even where the two
            // pictures are the same.
            EXPECT_EQ(Game().m_moveNum, Game().maxMoveNum - movesSpent);
        }
    }
};

TEST_F(Moves, MatchesClearAndBuildWhereThePieceWasMoved) {
    // In "three", the red at 2,1 comes down to complete the bottom row, and the blue it traded
    // with drops back into the gap. In "a level four" the special stays at 1,0, where the moved
    // piece went, and blue slides off it to 0,0.
    Check({{"three", "%%r%;rrbg", "swap 2,1 2,0", "%%_%;__bg"},
           {"a level four", "%r%%;rbrr", "swap 1,1 1,0", "%_%%;b|__"},
           {"an upright four", "r%%;r%%;br%;r%%", "swap 1,1 0,1", "_%%;_%%;_b%;-%%"},
           {"five", "%%r%%;rrbrr", "swap 2,1 2,0", "%%_%%;_b@__"},
           {"an L", "%r%%;%r%%;rbrr", "swap 0,0 1,0", "%_%%;%_%%;b*__"},
           {"an L with a four", "%%r%%;%%r%%;rrbr%;%%r%%", "swap 2,0 2,1", "%%_%%;%%_%%;__*_%;%%b%%"},
           {"a square", "rr%;rbr", "swap 2,0 1,0", "__%;_+b"},
           {"into an empty cell", "rr_r", "swap 3,0 2,0", "____"},
           {"both pieces match", "bbr;rrb", "swap 2,1 2,0", "___;___"}},
          1);
}

TEST_F(Moves, FruitlessSwapsCostNothing) {
    Check({{"no match", "rbg", "swap 0,0 1,0", "rbg"},
           {"a light ball against nothing", "@_r", "swap 0,0 1,0", "@_r"},
           {"a light ball against a goal piece", "@Vr", "swap 0,0 1,0", "@Gr", "V = vase"},
           {"into a crate", "rr1r", "swap 3,0 2,0", "rr1r"},
           {"into a cage", "rrCr", "swap 3,0 2,0", "rrbr", "C = blue + cage"},
           {"out of jam", "rrbJ", "swap 3,0 2,0", "rrbr", "J = red + jam"},
           {"a run stops at a roof", "Jrbr", "swap 3,0 2,0", "rrbr", "J = red + roof"},
           {"a tap on a plain piece", "rbg", "cell 1,0", "rbg"}},
          0);
}

TEST_F(Moves, PiecesFallStraightThroughGapsAndSlideUnderWhatIsSealed) {
    // In "from the upper left first", yellow and green both wait above the cleared column. Yellow
    // enters first and falls to the bottom, so green ends on top of it; the other order would swap
    // them.
    Check({{"straight", "y%%;g%%;r%%;r%%;br%", "swap 1,0 0,0", "_%%;_%%;_%%;y%%;gb%"},
           {"through a gap", "y%%%;~%%%;rrbr", "swap 3,0 2,0", "_%%%;~%%%;y__b"},
           {"from the upper left first", "y%g%%;%r%%%;%r%%%;%br%%", "swap 2,0 1,0", "_%_%%;%_%%%;%g%%%;%yb%%"},
           {"a goal piece never slides", "V%%%%;%r%%%;%r%%%;%br%%", "swap 2,0 1,0", "G%%%%;%_%%%;%_%%%;%_b%%",
            "V = bear"},
           {"nor does a caged one", "C%%%%;%r%%%;%r%%%;%br%%", "swap 2,0 1,0", "y%%%%;%_%%%;%_%%%;%_b%%",
            "C = yellow + cage"}},
          1);
}

TEST_F(Moves, ACascadeBuildsOnTheLandedPieceAndRaisesTheCombo) {
    // The swap stands three reds up in column 1. As they clear, the upper green falls to the
    // bottom row and makes four there, so the special forms where it landed, not where the player
    // moved.
    LoadSealed("%g%%;%r%%;rb%%;grgg");
    Play("swap 0,1 1,1");
    EXPECT_EQ(Picture(), "%_%%;%_%%;__%%;b|__");
    EXPECT_EQ(Game().m_combo, 2);
    EXPECT_EQ(Game().texiaoCount, 0);
}

TEST_F(Moves, ACoveredPieceStartsNoMatchAndEndsARun) {
    for (const char* cover : {"roof", "jam", "window blue 5"}) {
        // Without the cover both would be three reds in a row. "Jrr" has the covered piece at the
        // start of the run, "rJr" in its middle.
        for (const char* picture : {"Jrr", "rJr"}) {
            LoadSealed(picture, fmt::format("J = red + {}", cover));
            EXPECT_FALSE(AlgorithmMatch::Instance().MatchAll()) << cover << " " << picture;
        }
    }
}

TEST_F(Moves, AFallBegunDuringTheBounceLandsOnTheCentre) {
    LoadSealed("y%%;g%%;r%%;r%%;br%");
    Run("swap 1,0 0,0");
    // It dips below its cell's centre as it lands.
    driver.Until("the bounce",
                 [] { return Piece(0, 1) && Piece(0, 1)->LocalPosition().y < Game().GetPoint(0, 1).y - 0.5f; });
    // Green has landed at 0,0 and yellow is still bouncing on top of it. Clearing green starts
    // yellow's second fall from below its cell's centre, an offset that must not stay with it.
    Piece(0, 0)->Clear(0);
    Play("");
    EXPECT_EQ(Picture(), "_%%;_%%;_%%;_%%;yb%");
}

TEST_F(Moves, ASwipeNeedsMoreThanTenPixelsAndATieIsVertical) {
    LoadSealed("bbr;rrb");
    // Whole pixels keep the offsets below exact: 10 must not start a swap and 11 must.
    const Vec2 from = glm::round(ScreenPointOf({2, 0}));
    driver.Drag(from, from + Vec2(10, 10), 1);
    EXPECT_FALSE(AlgorithmSwap::Instance().movelock);
    // As far left as up. Upward, the swap completes three blues and three reds and empties the
    // board; to the left it would match nothing.
    driver.Drag(from, from + Vec2(-11, 11), 1);
    Play("");
    EXPECT_EQ(Picture(), "___;___");
}

TEST_F(Moves, ASwapEndsEvenIfItsPieceIsDestroyed) {
    LoadSealed("rrbr");
    const Ref<Element> dragged = Piece(3, 0);
    Run("swap 3,0 2,0");
    // Whatever waits for the swap must not depend on the piece still being there, or the board
    // would stay busy and take no more input.
    dragged->Destroy();
    Play("");
    EXPECT_FALSE(Game().m_gaming);
}

TEST_F(Moves, APiecesDelaysRunTheActionGivenLast) {
    LoadSealed("r");
    std::string ran;
    Piece(0, 0)->StartDelayAction(0.1f, [&] { ran += 'a'; });
    // The second call replaces the stored action but does not stop the first timer, so both timers
    // run 'b'.
    Piece(0, 0)->StartDelayAction(0.2f, [&] { ran += 'b'; });
    Pass(0.3);
    EXPECT_EQ(ran, "bb");
}

TEST_F(Moves, AMonsterClimbsAtTheEndOfAMove) {
    LoadSealed("y%%%%%;M%rrbr", "M = monster");
    Play("swap 5,0 4,0");
    EXPECT_EQ(Picture(), "G%%%%%;y%___b");
}

TEST_F(Moves, LeftoverMatchesAreClearedAndBuildNothing) {
    LoadSealed("rrrrb", "goals red:9");
    Play("");
    EXPECT_EQ(Picture(), "____b");
    // Four reds count towards the goal, 9 - 4 = 5, but no special appears, because no player's
    // move made the match.
    EXPECT_EQ(Game().m_targetCounts[0], 5);
}

TEST_F(Moves, ADeadBoardIsReshuffledAtTheOpeningAndTakesNoSwapMeanwhile) {
    Load("rybgp;bgpry;prybg;Vbgpr;V = vase");
    Step();
    ASSERT_TRUE(Game().m_shuffling);
    EXPECT_FALSE(AlgorithmSwap::Instance().CanMove(1, 1));
    driver.Until("a move", [] { return IsBoardSettled() && AlgorithmValidate::Instance().CheckCanMatch(); });
    Play("");
    EXPECT_EQ(Game().m_moveNum, Game().maxMoveNum);
    // The shuffle leaves the vase in its cell. A plain piece there is accepted only if a cascade
    // has raised the combo.
    EXPECT_TRUE(!Piece(0, 0)->IsPlain() || Game().m_combo > 0);
}

TEST_F(Moves, WhatCountsAsAMove) {
    // A board with no move starts shuffling as it loads, which is how the answer is read. Two
    // light balls count, a single one between plain pieces does not; with an empty cell it matters
    // which side the lone red is on.
    const std::pair<const char*, bool> cases[] = {{"rrbr", true}, {"rbgy", false}, {"r@by", false}, {"r@@y", true},
                                                  {"r*by", true}, {"rr_r", false}, {"r_rr", true}};
    for (const auto& [row, hasMove] : cases) {
        Load(row);
        EXPECT_EQ(!Game().m_shuffling, hasMove) << row;
    }
}

TEST_F(Moves, HintsPreferPairsThenSpecialsThenMatches) {
    // Each row removes the best choice of the one before: two specials side by side, a special
    // beside a plain piece, then the swap that makes three. In the last, the light ball is paired
    // with the red and not with the vase above it.
    const std::pair<const char*, TipElement> cases[] = {{"rrbr%*-", {5, 0, 6, 0}},
                                                        {"rrbr%*y", {5, 0, 6, 0}},
                                                        {"rrbr%gy", {2, 0, 3, 0}},
                                                        {"V%%%%%;@rrbr%;V = vase", {0, 0, 1, 0}}};
    for (const auto& [level, tip] : cases) {
        Load(level);
        EXPECT_EQ(AlgorithmAi::Instance().GetCanMatchList(), List<TipElement>{tip}) << level;
    }
}

TEST_F(Moves, TheHintComesOnTheFifthTickAndLeavesThePieceInPlace) {
    Load("rrbr");
    // The hint moves the child that holds the image, so the piece itself stays on its cell for the
    // code that reads its position.
    const Ref<Object> picture = Piece(2, 0)->Child(0);
    driver.Until(
        "the hint", [&] { return picture->LocalPosition().x > 1; }, 6);
    EXPECT_EQ(Game().ShowTipTime, 5);
    Pass(1.1);
    EXPECT_NEAR(picture->LocalPosition().x, 0, 0.01);
    // The count of ticks starts again after a hint, so that the next one takes as long to come.
    EXPECT_LT(Game().ShowTipTime, 2);
}

}  // namespace
}  // namespace vireo
