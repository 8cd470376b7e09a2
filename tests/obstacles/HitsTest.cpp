// Which layer takes a hit, and how often.

#include "core/base/EventManager.h"
#include "obstacles/Floor.h"
#include "obstacles/MapGround.h"
#include "obstacles/ObstacleTest.h"
#include "obstacles/goals/Walker.h"
#include "obstacles/layers/Cage.h"

namespace vireo {
namespace {

using Hits = ObstacleTest;
using enum PieceColour;

// Jam, roof and cage go one to a hit, in that order. The fourth hit takes the piece and the grass
// under it together, so the red goal drops from 9 to 8 just then.
TEST_F(Hits, ASpecialHitPeelsOneLayerAtATime) {
    Open("goals red:9;X = red + roof + cage + grass;% X");
    DoObj().CreateJamBg(1, 0);
    // The digits stand for jam, roof, cage and floor, and the number after them is what the red
    // goal still wants.
    const auto layers = [] {
        const GameControl& board = OpenBoard();
        return fmt::format("{:d}{:d}{:d}{:d} {}", board.JamBg_Arr[1][0], board.Roof_Arr[1][0], !!board.Cage_Arr[1][0],
                           !!board.Floor_Arr[1][0], Remaining(Goal::Red));
    };
    for (const char* expected : {"0111 9", "0011 9", "0001 9", "0000 8"}) {
        Strike({1, 0});
        EXPECT_EQ(layers(), expected);
    }
}

TEST_F(Hits, WindowsShieldAndGoalPiecesSpareTheirFloorButRoofsLetMatchesThrough) {
    Open("W = window red 5 + crate;V = vase + grass;R = roof + crate 2;% W;% V;% R");
    // The picture's top line is row 2, so the window is at (1, 2), the vase at (1, 1) and the roof
    // at (1, 0). Neither a special hit nor a blue match next door reaches the crate behind the red
    // window.
    Strike({1, 2});
    MatchAt({0, 2}, Blue);
    EXPECT_EQ(LevelAt({1, 2}), 1);
    Strike({1, 1});
    // The vase takes two hits. The first leaves it at 1, and the grass under it must not have felt
    // that hit.
    EXPECT_EQ(LevelAt({1, 1}), 1);
    EXPECT_TRUE(OpenBoard().Floor_Arr[1][1]);
    // A match next door takes a layer of the crate, 2 to 1, while the roof over it stays on.
    MatchAt({0, 0}, Blue);
    EXPECT_EQ(LevelAt({1, 0}), 1);
    EXPECT_TRUE(OpenBoard().Roof_Arr[1][0]);
}

TEST_F(Hits, AMatchedPieceInACageHitsOnlyTheCage) {
    Open("X = red + cage 2 + grass;X 1");
    // The cage goes from 2 to 1 and absorbs the match: the grass below stays, and so does the
    // neighbour that a free piece's match would have hit.
    MatchAt({0, 0}, Red);
    EXPECT_EQ(OpenBoard().Cage_Arr[0][0]->m_level, 1);
    EXPECT_TRUE(OpenBoard().Floor_Arr[0][0]);
    EXPECT_EQ(LevelAt({1, 0}), 1);
}

TEST_F(Hits, LargeObstaclesCountAMatchOrAnExplosionByTheirOwnRule) {
    struct Case {
        const char* thing;
        int ofMatch, ofExplosion;
    };
    constexpr Case kCases[] = {{"books", 2, 4}, {"turf", 2, 1},    {"henhouse", 1, 1},   {"trunk", 0, 1},
                               {"duck", 1, 1},  {"popcorn", 1, 1}, {"fridge rrrr", 1, 1}};
    for (const auto& [thing, ofMatch, ofExplosion] : kCases) {
        SCOPED_TRACE(thing);
        Open(fmt::format("X = {};% X X;% X X", thing));
        const int start = LevelAt({1, 0});
        // The match covers two cells, each beside another cell of the thing, to tell a count for
        // each cell from a count for each match: books lose 2, a henhouse 1.
        DoObj().DoMatch(0, 1, Code(Red));
        MatchAt({0, 0}, Red);
        EXPECT_EQ(start - LevelAt({1, 0}), ofMatch);
        // All four cells are hit under the same explosion number, 77, so this is one explosion to
        // the thing. Books still count each cell and lose 4, while turf loses 1.
        for (const CellPos cell : CellsOf({1, 1}, {2, 2})) Hit(cell, 77);
        EXPECT_EQ(start - LevelAt({1, 0}), ofMatch + ofExplosion);
    }
}

TEST_F(Hits, ARulerWorksOffQueuedHitsAndKeepsTheMoveOpenMeanwhile) {
    Open("goals ruler;X = ruler right;X X X X");
    // The hits arrive at once, with no time between them, so the ruler has to queue them. After
    // 0.15 seconds its far end still stands, after 0.3 it has gone with 1 left on the goal, and by
    // 0.65 the goal is met.
    for (const int explosion : {1, 1, 2, 3}) Hit({0, 0}, explosion);
    Pass(0.15);
    EXPECT_TRUE(OpenBoard().Obstacle_Arr[3][0]);
    EXPECT_TRUE(OpenBoard().IsBusy());
    Pass(0.15);
    EXPECT_FALSE(OpenBoard().Obstacle_Arr[3][0]);
    EXPECT_EQ(Remaining(Goal::Ruler), 1);
    Pass(0.35);
    EXPECT_EQ(Remaining(Goal::Ruler), 0);
}

TEST_F(Hits, GroupsOpenOnlyAsAWhole) {
    Open("C = cupboard;I = ice;J = ice;B = barrier;C C I I J B B");
    Strike({0, 0});
    Strike({5, 0}, 2);
    // The struck cells 0 and 5 are drawn as spent, but they stay on the board until the other half
    // of their group is spent too.
    EXPECT_EQ(DrawBoard(), "% O O O O % O");
    Strike({1, 0});
    Strike({2, 0}, 5);
    Strike({6, 0}, 2);
    Pass(1);
    // The second ice, J, is a group of its own next to the first, so the five hits on cell 2 clear
    // cells 2 and 3 and leave cell 4 standing.
    for (const CellPos cell : OpenBoard().Cells()) EXPECT_EQ(!!OpenBoard().Obstacle_Arr[cell], cell.x == 4) << cell.x;
    EXPECT_EQ(DrawBoard().find('%'), std::string::npos);
    // No goal wants the barrier, and it must not stay drawn.
    EXPECT_FALSE(OpenBoard().m_obstacleRoot->Find("weizhang(Clone)"));
}

TEST_F(Hits, ABubbleGunHeadThatFacesNoPipeStaysWhereItIs) {
    // No level that the loader takes has such a gap, so the test makes it.
    Open("goals red:99;G = gun;G G G G;. . . .");
    // The slot is emptied before the part is destroyed, so the board never refers to a destroyed
    // part.
    std::exchange(OpenBoard().Obstacle_Arr[1][1], nullptr)->Destroy();
    Strike({0, 1}, 2);
    Strike({3, 1});  // eats the body next to it, and then faces the gap too
    Strike({2, 1});
    const auto partAt = [](int column) {
        const Ref<Obstacle>& part = OpenBoard().Obstacle_Arr[column][1];
        return part ? part->m_type : 0;
    };
    // The part struck on column 3 has moved to column 2 and stays there, as the one on column 0
    // does, with the gap between them.
    EXPECT_EQ(fmt::format("{}{}{}{}", partAt(0), partAt(1), partAt(2), partAt(3)), "1010");
}

TEST_F(Hits, WhatFliesToAGoalThatNoOneWantsIsNotLeftOnTheBoard) {
    struct Case {
        const char* level;
        const char* leftover;
    };
    constexpr Case kCases[] = {{"G = gun;G G G G", "gun head"}, {"X = chick;. X .;. . .;. v .", "flying chick"}};
    for (const auto& [level, leftover] : kCases) {
        SCOPED_TRACE(level);
        Open(fmt::format("goals red:99;{}", level));
        const auto gone = [] {
            const GameControl& board = OpenBoard();
            for (const CellPos cell : board.Cells()) {
                const Ref<Element>& piece = board.Element_Arr[cell];
                if (board.Obstacle_Arr[cell] || (piece && piece->Is(BoxKind::Chick))) return false;
            }
            return true;
        };
        for (int round = 0; round < 6 && !gone(); ++round) {
            for (const CellPos cell : OpenBoard().Cells()) {
                const Ref<Element>& piece = OpenBoard().Element_Arr[cell];
                // Chicks are passed over, so they have to leave the board by themselves; the
                // rounds give them up to nine seconds for it.
                if (!piece || !piece->Is(BoxKind::Chick)) Hit(cell);
            }
            Pass(1.5);
        }
        ASSERT_TRUE(gone()) << DrawBoard();
        // This leaves time for a flight that is still under way, so what the roots hold afterwards
        // is really left over.
        Pass(1);
        for (const Ref<Object>& root :
             {OpenBoard().m_obstacleRoot, OpenBoard().m_ActionRoot, OpenBoard().m_targetRoot}) {
            EXPECT_EQ(root->GetComponentsInChildren<Obstacle>(true).Count(), 0) << leftover;
            EXPECT_EQ(root->GetComponentsInChildren<Walker>(true).Count(), 0) << leftover;
        }
    }
}

TEST_F(Hits, WhatIsNotHitInAMoveRecovers) {
    Open(
        "goals cactus;C = cactus;A = alien;L = lantern;O = oven;P = lamp rb;C C A A A P P P L;C C A A A P P P %;"
        "% % % % % P P P O");
    Strike({0, 2}, 2);
    Strike({2, 2}, 3);
    Strike({8, 2});
    PlayEmptyMove();
    EXPECT_EQ(LevelAt({0, 2}), 2) << "the hits came after the move before";
    EXPECT_EQ(LevelAt({2, 2}), 3);
    EXPECT_EQ(LevelAt({8, 2}), 1);
    // Of these two matches beside the lamp, made after one finished move, the blue one takes a
    // layer, 6 to 5.
    MatchAt({4, 0}, Red);
    EXPECT_EQ(LevelAt({5, 0}), 6);
    MatchAt({4, 0}, Blue);
    EXPECT_EQ(LevelAt({5, 0}), 5);
    Strike({8, 0});
    EXPECT_EQ(LevelAt({8, 0}), 1) << "the oven is shut";

    // Nothing has hit the cactus or the lantern since the last move ended, so each wins back one
    // layer: 2 to 3 and 1 to 2. The cactus goal goes by the regained layer as well.
    PlayEmptyMove();
    EXPECT_EQ(LevelAt({0, 2}), 3);
    EXPECT_EQ(Remaining(Goal::Cactus), 3);
    EXPECT_EQ(LevelAt({8, 2}), 2);
}

TEST_F(Hits, SpentFireworksAndAliensTakeNothingMore) {
    Open("goals firework:9;F = firework;A = alien;F F % A A A;F F % A A A");
    // Nine hits are dealt in all and eight of them count, which leaves 1 of the goal's 9.
    Strike({0, 0}, 7);
    Hit({0, 0});
    Hit({0, 0});
    EXPECT_EQ(Remaining(Goal::Firework), 1);

    Open("goals alien;A = alien;A A A;A A A");
    Strike({0, 0}, 4);
    // A move that ends while it cheers does not put it back to sleep.
    Trigger(Event::ResetStatus);
    // The level must still be 0 after both events; the goal itself is checked after the next move.
    Trigger(Event::ChangeColor);
    EXPECT_EQ(LevelAt({0, 0}), 0);
    PlayEmptyMove();
    EXPECT_EQ(Remaining(Goal::Alien), 0);
}

TEST_F(Hits, TheGrassGoalsCountOnlyTheirOwnTilesAndNoneLiesUnderAFlowerBed) {
    Open(
        "goals grass:1 pinkgrass:1 red:99;P = flowerpot;F = flowerbed;G = stone + grass;S = stone;M = stone + mud;"
        "F P S G M");
    Strike({1, 0});
    Hit({1, 0});
    Pass(0.1);
    EXPECT_FALSE(OpenBoard().Floor_Arr[0][0]);
    // The pink goal is written as 1 but reads 2 once the pot has broken, so it follows the tiles
    // on the board. The plain grass under the stone stays with its own goal, and the mud adds to
    // neither.
    EXPECT_EQ(Remaining(Goal::PinkGrass), 2);
    EXPECT_EQ(Remaining(Goal::Grass), 1);
}

TEST_F(Hits, CarpetAndJamAreDrawnInLevelsThatBeganWithoutThem) {
    Open("B = carpetbox right;H = honey;H %;% %;B B");
    const auto tiles = [](const Ref<MapGround>& layer) { return layer->GetComponentsInChildren<Ground>().Count(); };
    EXPECT_EQ(tiles(OpenBoard().m_jamGround) + tiles(OpenBoard().m_grassGround), 0);
    Strike({0, 2}, 2);
    // The honey sits in a corner of a board two cells wide, so four cells lie on and around it.
    // The carpet further down gets six tiles, as many as the board has cells.
    EXPECT_EQ(tiles(OpenBoard().m_jamGround), 4);
    Strike({0, 0}, 3);
    EXPECT_EQ(tiles(OpenBoard().m_grassGround), 6);
}

TEST_F(Hits, MacaroonsRideRoundAndTheEatenOnesWithThem) {
    Open("goals macaroon;X = macaroon;X X X");
    Strike({0, 0}, 3);
    EXPECT_EQ(Remaining(Goal::Macaroon), 2);
    // The column of the eaten macaroon, known by its level of 0; 2 is what remains if it is
    // neither of the first two.
    const auto eatenAt = [] { return LevelAt({0, 0}) == 0 ? 0 : LevelAt({1, 0}) == 0 ? 1 : 2; };
    List<int> visited;
    for (int move = 0; move < 3; ++move) {
        PlayEmptyMove();
        visited.push_back(eatenAt());
    }
    EXPECT_EQ(visited.back(), 0);
    // With columns 0 to 2, a sum of 3 means that the first two moves went to 1 and 2, in either
    // order, before the third closed the circle.
    EXPECT_EQ(visited[0] + visited[1], 3);
}

TEST_F(Hits, AMushroomGrowsAfterEveryMoveThatPickedNoneButNeverOnAReservedCell) {
    Open("X = mud + mushroom;M = mud;X % M");
    const auto mushrooms = [] { return std::ranges::count(DrawBoard(), 'O'); };
    // The reserved cell is the one other mud cell, so the count stays at 1 although no mushroom
    // was picked in this move.
    OpenBoard().Jump_Arr[2][0] = 1;
    PlayEmptyMove();
    EXPECT_EQ(mushrooms(), 1);
    OpenBoard().Jump_Arr[2][0] = 0;
    // This picks the mushroom, so the move that follows grows none, and the empty one after it
    // grows one again.
    Strike({0, 0});
    PlayEmptyMove();
    EXPECT_EQ(mushrooms(), 0);
    PlayEmptyMove();
    EXPECT_EQ(mushrooms(), 1);
}

}  // namespace
}  // namespace vireo
