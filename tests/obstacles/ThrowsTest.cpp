// What obstacles throw, blast and fire.

#include <set>

#include "obstacles/ObstacleTest.h"
#include "obstacles/hits/ThrownItem.h"
#include "obstacles/layers/CurtainWindow.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

using Throws = ObstacleTest;

// Three carrots need three cells to land on. At first only column 2 is open, so the pot has to
// wait; the hits on columns 3 and 4 clear the stones and make it three.
TEST_F(Throws, AThrowerClosesOnlyOnceItsLastItemsHaveFlown) {
    Open("goals carrots:3;X = carrotpot;S = stone;X % . S S");
    Strike({0, 0}, 3);
    Pass(2);
    EXPECT_FALSE(ObstacleAt({0, 0}).m_closing) << "there was no room for three";

    Strike({3, 0});
    Strike({4, 0});
    Pass(2);
    Strike({0, 0}, 3);
    Pass(2);
    EXPECT_EQ(OpenBoard().m_jumpElementNum35, 3);
    EXPECT_EQ(CountPieces(BoxKind::Vase, kCarrotType), 3);
    EXPECT_TRUE(ObstacleAt({0, 0}).m_closing);
}

// Items leave three at a time. Of a budget of 4, one is left over after the first throw, too few
// for another, so nine hits still give three grasses and the bed stays open.
TEST_F(Throws, ABudgetThatIsNoMultipleOfThreeNeverCloses) {
    Open("goals grass:4;X = flowerbed;X % . . . . . . .");
    Strike({0, 0}, 9);
    Pass(2);
    EXPECT_EQ(OpenBoard().m_jumpGrassNum7, 3);
    EXPECT_FALSE(ObstacleAt({0, 0}).m_closing);
}

TEST_F(Throws, TheLastMoveIsNotLostWhileItsGoalIsStillOnItsWay) {
    struct Case {
        const char* level;
        int hits;
    };
    // The number is the total of hits that releases the goal: for the alien, three come from
    // Strike and the fourth from Hit.
    constexpr Case kCases[] = {{"goals alien;X = alien;X X X;X X X", 4},
                               {"goals coffee:1;X = coffee;X", 1},
                               {"goals cookies:1;X = cookiebox;X", 1},
                               {"goals ice;X = ice;X X X X X X", 5},
                               {"goals crate;X = rocketbox;X % 1", 2}};
    for (const auto& [level, hits] : kCases) {
        SCOPED_TRACE(level);
        Open(level);
        Strike({0, 0}, hits - 1);
        AlgorithmSpecial::Instance().InitFlyTarget();
        OpenBoard().m_moveNum = 0;
        // Moves are at 0 and the check is requested before the last hit, so the verdict is due
        // while the goal is still flying. Asking later would not put the two in competition.
        OpenBoard().RequestSettleCheck();
        Hit({0, 0});
        // Either flag ends the wait, so a wrong verdict reaches the assertion below at once.
        driver.Until(
            "the verdict", [] { return OpenBoard().m_isComplete || OpenBoard().m_isShow; }, 10);
        EXPECT_TRUE(OpenBoard().m_isComplete);
    }
}

TEST_F(Throws, APropellerEndsTheMoveThoughWhatItHitsActsLater) {
    struct Case {
        const char* thing;
        const char* picture;
        int hitsBefore;
    };
    // The hits before stop one short of what opens the thing, 3 of 4 for the alien, so that the
    // propeller deals the last one.
    constexpr Case kCases[] = {
        {"coffee", "+ % X % O", 0}, {"carrotpot", "+ % X % O", 2}, {"alien", "% X X X %;% X X X %;+ % % % O", 3}};
    for (const auto& [thing, picture, hitsBefore] : kCases) {
        SCOPED_TRACE(thing);
        Open(fmt::format("goals oven;X = {};O = oven 2;{}", thing, picture));
        // Row 0 is the bottom line of a picture, so this is its top line: y is 2 for the alien's
        // three lines and 0 for the others. Column 2 holds an X in each case.
        Strike({2, OpenBoard().Col_InMap - 1}, hitsBefore);
        TapCell(driver, {0, 0});
        Pass(3);
        EXPECT_FALSE(OpenBoard().Element_Arr[4][0]->m_closing) << "the oven opens at the end of a move";
    }
}

TEST_F(Throws, AMoveEndsThoughItsLastHitChangesNothingThatFalls) {
    Open("goals crate;X = rocketbox;C = crate 3;X % C C C");
    Strike({0, 0});
    // Set by hand, since a direct hit starts no move; the engine has to clear it again once the
    // rockets are done.
    OpenBoard().m_gaming = true;
    Hit({0, 0});
    Pass(3);
    int levels = 0;
    for (const int x : {2, 3, 4}) {
        ASSERT_TRUE(OpenBoard().Obstacle_Arr[x][0]) << "the crates stay";
        levels += LevelAt({x, 0});
    }
    // Three crates of level 3 start at 9 together, so any lower sum means a rocket landed.
    EXPECT_LT(levels, 9) << "a rocket hit a crate";
    EXPECT_FALSE(OpenBoard().m_gaming) << "the move has not ended";
}

TEST_F(Throws, APieceThatIsClearingAlreadyIsNotCountedAgainByWhatLandsOnIt) {
    Open("goals red:5;r");
    // No time passes between the two calls, so the piece is still clearing when the second
    // arrives. Counting it twice would leave 3 instead of 4.
    Hit({0, 0});
    DoObj().ReplaceElement(0, 0);
    EXPECT_EQ(Remaining(Goal::Red), 4);
}

TEST_F(Throws, TargetsAvoidWhatIsTakenUnlessFewerThanThreeAreLeft) {
    Open("J = blue + jam;W = blue + window red 9;V = vase;r g p J W V 1 y b");
    const auto columns = [] {
        std::string found;
        // Each digit is a column of the one-row board, so "0178" stands for r, g, y and b. Pink at
        // 2 is the excluded colour.
        for (const CellPos cell : DoObj().InitBoxListNotType(Code(PieceColour::Pink))) found += std::to_string(cell.x);
        return found;
    };
    EXPECT_EQ(columns(), "0178");
    OpenBoard().Jump_Arr[0][0] = kPieceMark;
    OpenBoard().Jump_Arr[7][0] = kGrassMark;
    // Column 0 drops out for its piece mark, while the grass mark on column 7 does not bar it.
    EXPECT_EQ(columns(), "178");
    OpenBoard().Jump_Arr[1][0] = kDuckMark;
    // With column 1 gone only 7 and 8 would remain, fewer than three, so the wider choice applies.
    // It brings back 0 despite its mark and adds pink at 2 and the jam at 3, but not 1 with its
    // duck mark.
    EXPECT_EQ(columns(), "02378");
}

TEST_F(Throws, ChicksAimAtTheTopEightAndNoUprightBagStandsOnTheBottomRow) {
    Open("* . . . .;. . . . .;. . . . 1");
    const List<CellPos> top = DoObj().InitTopList();
    // The special piece at the top left is passed over: four cells of the top row and the first
    // four of the middle row make eight, ending at column 3.
    ASSERT_EQ(top.Count(), 8);
    EXPECT_EQ(top.front(), (CellPos{1, 2}));
    EXPECT_EQ(top.back(), (CellPos{3, 1}));
    // Upright pairs fit only in columns 1 to 4 of the upper two rows. Lying pairs number 3 in the
    // top row, 4 in the middle and 3 at the bottom, where the last cell is taken.
    EXPECT_EQ(DoObj().InitPopcornBagVec1().Count(), 4);
    EXPECT_EQ(DoObj().InitPopcornBagVec2().Count(), 3 + 4 + 3);
}

TEST_F(Throws, ACannonClearsItsLineAheadAndNothingBehind) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"right", "T C C S S"}, {"left", "S S C C T"}, {"up", "S;S;C;C;T"}, {"down", "T;C;C;S;S"}};
    for (const auto& [direction, picture] : kCases) {
        SCOPED_TRACE(direction);
        Open(fmt::format("goals stone crate;C = cannon blue {} 1;S = stone 3;T = crate;{}", direction, picture));
        // One blue is the cannon's whole quota, so this count sets it off. The stones ahead have
        // level 3, and one shot has to remove them entirely.
        CountGoal(0, 0, Goal::Blue);
        Pass(2.5);
        EXPECT_EQ(Remaining(Goal::Stone), 0);
        EXPECT_EQ(Remaining(Goal::Crate), 1);
        EXPECT_FALSE(OpenBoard().m_playing);
    }
}

TEST_F(Throws, APropsBagYieldsOnlyTheSpecialPiecesThatItsDigitsName) {
    Open("B = bag 35;B B B B B B B B B");
    std::set<SpecialType> found;
    for (const CellPos cell : OpenBoard().Cells()) {
        Strike(cell, 3);
        found.insert(OpenBoard().Element_Arr[cell]->m_specialType);
    }
    // Comparing whole sets fails both on a kind that the digits do not name and on a named one
    // that none of the nine bags gave.
    EXPECT_EQ(found, (std::set{SpecialType::Area_Clear, SpecialType::Fly_Clear}));
}

TEST_F(Throws, AnEnergyBuildingOpensOnlyWhenCharged) {
    Open("X = energy 1;E = energyball;X X % E;X X % %;X X % 1");
    // This hit comes before any charge. The ball is struck next, and only then does the building
    // lose levels; the four hits further down use up the 4 that remain.
    Strike({0, 0});
    Strike({3, 2}, 2);
    Strike({0, 0});
    EXPECT_EQ(LevelAt({0, 0}), 4);
    Strike({0, 0}, 4);
    Pass(0.4);
    EXPECT_FALSE(OpenBoard().Obstacle_Arr[3][0]) << "the blast reaches every cell";
}

TEST_F(Throws, OnePieceFeedsOneWindowAndTheWindowOpensWhenFull) {
    Open("A = window red 2;B = window red 1;A % B");
    const auto wanted = [](int id) { return OpenBoard().m_windowList[id]->m_quota.m_curNum; };
    CountGoal(1, 0, Goal::Red);
    CountGoal(1, 0, Goal::Blue);
    // The quotas start at 2 + 1 = 3. One red is taken by a single window and the blue by neither,
    // which leaves 2.
    EXPECT_EQ(wanted(1) + wanted(2), 2);
    CountGoal(1, 0, Goal::Red);
    EXPECT_TRUE(OpenBoard().m_playing);
    Pass(2.5);
    EXPECT_EQ(OpenBoard().Window_Arr[0][0], 0);
    EXPECT_GT(OpenBoard().Window_Arr[2][0], 0);
    EXPECT_FALSE(OpenBoard().m_playing);
}

TEST_F(Throws, ACannonsWaveTakesEveryLayerButSparesPipesAndEatenMacaroons) {
    Open(
        "goals macaroon:5 trunk grass red:99;C = cannon blue right 1;T = trunk;G = gun;M = macaroon;"
        "K = crate 3 + grass 2;% % T T % G M %;C C T T K G M %;% % % % % G % %");
    // An explosion of its own came first, and the wave must not pass for it.
    Hit({2, 1}, 3);
    Pass(0.4);
    Strike({6, 1}, 2);
    // Read after the strikes, so that the comparison further down covers the wave alone.
    const int shape = LevelAt({5, 1});
    CountGoal(0, 0, Goal::Blue);
    Pass(2.5);
    // One cell holds a crate of level 3 with grass of level 2, so no grass left means that the
    // wave went through both.
    EXPECT_EQ(Remaining(Goal::Trunk) + Remaining(Goal::Grass), 0);
    EXPECT_EQ(LevelAt({5, 1}), shape);
    // The strikes have already taken one of the five; a wave that counted the eaten macaroon again
    // would leave 3.
    EXPECT_EQ(Remaining(Goal::Macaroon), 4);
    EXPECT_FALSE(OpenBoard().Obstacle_Arr[0][1]);
    EXPECT_FALSE(OpenBoard().m_playing);
}

}  // namespace
}  // namespace vireo
