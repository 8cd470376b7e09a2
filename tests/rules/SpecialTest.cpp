// Special pieces, alone and in pairs. Only their hits break stones, so the stones that are left show where they struck.

#include "engine/anim/Skeleton.h"
#include "engine/base/Strings.h"
#include "rules/specials/AlgorithmSpecial.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

// Plays moves on boards drawn as text and compares the picture left once the board has settled. A
// picture lists rows from the top, split by semicolons, while a cell is named column,row with row
// 0 at the bottom: in the fourth case of the first test, cell 0,0 is the bomb that starts the last
// row. Run starts a script that the test can interrupt, and Play is used where the settled result
// is wanted, with an empty script to finish what Run began.
class Specials : public BoardTest {
protected:
    // The goal of 99 stones is more than any picture here holds, so breaking every stone cannot
    // complete the level in the middle of a case.
    void LoadStones(std::string_view picture) { LoadSealed(picture, "O = stone;goals stone:99"); }
    int Collected() { return Game().m_collectTargets[0].num - Game().m_targetCounts[0]; }
};

TEST_F(Specials, EachStrikesItsOwnShape) {
    const struct {
        const char *before, *move, *after;
    } cases[] = {
        {"OOOO;O-OO;OOOO", "cell 1,1", "OOOO;____;OOOO"},
        {"OOOO;O|OO;OOOO", "cell 1,1", "O_OO;O_OO;O_OO"},
        {"OOOO;OOOO;OOOO;*OOO", "cell 0,0", "OOOO;___O;___O;___O"},
        // A chain.
        {"OOOOO;-OO|O;OOOOO", "cell 0,1", "OOO_O;_____;OOO_O"},
        // Swapped with a plain piece, it fires where it lands.
        {"OOOO;|rOO;OOOO", "swap 0,1 1,1", "O_OO;__OO;OrOO"},
        // Pairs fire where the dragged piece lands.
        {"OOOO;--OO;OOOO", "swap 0,1 1,1", "O_OO;____;O_OO"},
        {"OOOOOO;OOOOOO;OOOOOO;O*|OOO", "swap 1,0 2,0", "O___OO;O___OO;______;______"},
        {"OOOOOOO;OOOOOOO;OOOOOOO;OOOOOOO;OOOOOOO;**OOOOO", "swap 1,0 0,0",
         "OOOOOOO;_____OO;_____OO;_____OO;_____OO;_____OO"},
        {"OOOOOOO;@@OOOOO", "swap 0,0 1,0", "_______;_______"},
    };
    // In the swapped rocket's case, the red piece ends at 0,1 above a stone that still stands, so
    // it slides aside into 1,0, which the rocket has just emptied; hence the r in the last row. In
    // the bomb and rocket's case the bomb lands at 2,0, which empties columns 1 to 3 and rows 0
    // and 1.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.before);
        LoadStones(one.before);
        Run(one.move);
        Pass(0.2);
        Play("");
        EXPECT_EQ(Picture(), one.after);
        // A chain or a pair costs one move, however many pieces it sets off.
        EXPECT_EQ(Game().m_moveNum, Game().maxMoveNum - 1);
    }
}

TEST_F(Specials, ALightBallTakesTheCommonestOrTheSwappedColour) {
    // Tapped, the ball takes blue, of which there are three; swapped with the yellow beside it, it
    // takes both yellows and leaves the blues.
    const std::pair<const char*, const char*> cases[] = {{"cell 0,0", "_y_g_y_"}, {"swap 0,0 1,0", "__bgb_b"}};
    for (const auto& [move, after] : cases) {
        LoadSealed("@ybgbyb");
        Play(move);
        EXPECT_EQ(Picture(), after);
    }
}

TEST_F(Specials, ALightBallWithNothingToClearRefusesATap) {
    LoadSealed("@%J", "J = red + jam");
    Play("cell 0,0");
    EXPECT_EQ(Game().m_moveNum, Game().maxMoveNum);
}

TEST_F(Specials, TheSuperBallTakesASecondColourAndItsPairStrikesTwice) {
    SaveManager::GetGameProgress().superball_open = true;
    LoadSealed("@ybgbyb");
    Play("cell 0,0");
    EXPECT_EQ(Picture(), "___g___");

    LoadSealed("@@23");
    Play("swap 0,0 1,0");
    EXPECT_EQ(Picture(), "___1");
}

TEST_F(Specials, ALightBallSpreadsItsPartnerAndEveryOneFiresOnce) {
    // Each crate stands within two cells of just one red piece, so it falls from 3 to 2 when each
    // bomb made from a red goes off once.
    LoadSealed("@*%%%%%r%;%%%%%%%%%;%%%%%%%%%;%%%%%%%%%;r%3%%%r%3", "goals red:99");
    Play("swap 0,4 1,4");
    EXPECT_EQ(Picture(), "__%%%%%_%;%%%%%%%%%;%%%%%%%%%;%%%%%%%%%;_%2%%%_%2");
    EXPECT_EQ(Collected(), 3);
}

TEST_F(Specials, ACagedPieceThatWasSpentLeavesTheBoard) {
    for (const char* picture : {"@*%%%C", "@-%%%C", "@+%%%C"}) {
        LoadSealed(picture, "C = red + cage 2");
        Play("swap 0,0 1,0");
        EXPECT_EQ(Picture(), "__%%%_") << picture;
    }
}

TEST_F(Specials, TheBoardStaysBusyUntilTheLastLightBallEnds) {
    LoadSealed("@%@%ryrby");
    Run("cell 0,0\nwait 0.5\ncell 2,0");
    // The second ball was tapped half a second after the first, so it is still at work when the
    // first one's cell empties.
    driver.Until("the first ball", [] { return !Piece(0, 0); });
    EXPECT_TRUE(Game().m_coloring);
    Play("");
    EXPECT_EQ(Picture(), "_%_%___b_");
}

TEST_F(Specials, PropellersFlyToWhatTheGoalsNeed) {
    const struct {
        const char *header, *before, *move, *after;
    } cases[] = {
        {"goals blue:9", "r+y%gbp1", "cell 1,0", "___%g_p1"},
        {"goals crate:9", "r+y%gbp1", "cell 1,0", "___%gbp_"},
        // Three propellers share the hits that are wanted.
        {"goals crate:9", "++%g%2%1", "swap 0,0 1,0", "__%g%_%_"},
        {"goals chick:9;K = chick", "%%%K%;+%%2g;%%%%%", "cell 0,1", "%%%G%;_%%1g;%%%%%"},
        // What it carries goes where it does most.
        {"goals crate:9", "%%%11%1;+-%1%%%", "swap 0,0 1,0", "%%%__%_;__%1%%%"},
        {"goals crate:9", "%%%11%1;+|%1%%%", "swap 0,0 1,0", "%%%_1%1;__%_%%%"},
        {"goals crate:9", "+*1%%%%11", "swap 1,0 0,0", "__1%%%%__"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.before);
        LoadSealed(one.before, one.header);
        Play(one.move);
        EXPECT_EQ(Picture(), one.after);
    }
}

TEST_F(Specials, APropellerWhoseTargetIsClearedChoosesAnother) {
    LoadSealed("+%b%y%b", "goals blue:9");
    Run("cell 0,0\nwait 0.25");
    // A negative entry marks the blue piece that the propeller has chosen; clearing that one in
    // mid-flight must send it to the other.
    const int aimedAt = Game().FlyTarge_Arr[2][0] < 0 ? 2 : 6;
    AlgorithmSpecial::Instance().MarkAvail(aimedAt, 0);
    Play("");
    EXPECT_EQ(Picture(), "_%_%y%_");
}

TEST_F(Specials, AFaceFollowsItsPieceThroughAFall) {
    const struct {
        char symbol;
        const char *falling, *resting;
    } cases[] = {{'-', "H_Fall_Loop", "H_Idle"},
                 {'|', "V_Fall_Loop", "V_Idle"},
                 {'*', "Idle", "Idle"},
                 {'@', "Idle_Anim", "Idle_Anim"},
                 {'+', "Fall_Loop", "Idle_V02"}};
    for (const auto& one : cases) {
        LoadSealed(fmt::format("{}%%%;rrbr", one.symbol));
        const Ref<Element> piece = Piece(0, 1);
        const Ref<Skeleton> face = piece->GetComponentInChildren<Skeleton>();
        // The swap lines up three reds in row 0, columns 0 to 2, which takes the ground from under
        // the special piece at 0,1.
        Run("swap 3,0 2,0");
        driver.Until("the fall", [&] { return !piece->IsIdleStatus(); });
        EXPECT_EQ(face->CurrentClip(), one.falling);
        Play("");
        EXPECT_EQ(face->CurrentClip(), one.resting);
    }
}

TEST_F(Specials, AChainEndsTheMoveOnce) {
    LoadStones("OOOOO;-OO|O;OOOOO");
    const auto ends = std::make_shared<int>();
    Listen(SceneOwner(), Event::ChangeColor, [ends] { ++*ends; });
    Play("cell 0,1");
    EXPECT_EQ(*ends, 1);
}

TEST_F(Specials, ARocketDragsCarpetOnFromWhereItMeetsIt) {
    LoadSealed("-rCbg", "C = yellow + carpet;goals carpet:9");
    Play("cell 0,0");
    EXPECT_FALSE(Game().GrassBg_Arr[1][0]);
    // The carpet starts at column 2, so the rocket lays it on columns 3 and 4 and not on column 1,
    // which it crossed earlier.
    EXPECT_EQ(Collected(), 2);
}

}  // namespace
}  // namespace vireo
