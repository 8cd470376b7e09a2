// Random moves on boards that mix kinds, checking at every rest that nothing has been left half done.

#include "obstacles/ObstacleTest.h"
#include "rules/AlgorithmSwap.h"
#include "rules/AlgorithmValidate.h"

namespace vireo {
namespace {

// Adjacent literals join into one board, and only the commas after them part the three. The goal
// of 999 red makes a win, which would stop Play early, unlikely within 30 moves.
constexpr const char* kMixedBoards[] = {
    "goals pink:30 carrots:30 grass:30 red:999;drops coin:1;H = hat;C = carrotpot;F = flowerbed;D = duck;P = popcorn;"
    "N = henhouse;M = mud;U = mud + mushroom;. . . . . . . . .;. * . . + . . - .;. . . . . . . . .;H . . C . . F . .;"
    ". . M M U M M . .;. . . . @ . . . .;D D . P P . N N .;D D . P P . N N .",
    "goals red:999;A = alien;F = firework;E = energy 1;e = energyball;R = rocketbox;B = bag;O = honey;L = flowerpot;"
    "X = carpetbox down;. R . B . O . L .;. * . . e . . | .;. . . + . . . . X;F F . . . . . . X;F F . . @ . . E E;"
    ". . A A A . . E E;* . A A A . * E E",
    "goals red:999;U = cannon red up 4;D = cannon blue left 4;W = window green 5;G = gun;M = macaroon;R = ruler down;"
    "S = steelruler left;K = cage 2;J = jam;T = roof;I = ice;C = cupboard;B = barrier;. . . . . . . . R;"
    ". K . * . J J . R;. . . . . T . . R;W W . . + . . D D;W W . - . . S S S;. . . . . . . . .;U . G G G . M M .;"
    "U . I I . . M M .;C C I . B B B . .",
};

class RandomPlay : public ObstacleTest {
protected:
    /// Fires a special piece or makes a match; false when there is neither.
    bool Move() {
        const AlgorithmValidate& validate = AlgorithmValidate::Instance();
        List<std::pair<Ref<Element>, CellPos>> moves;
        for (const auto [r, c] : OpenBoard().Cells()) {
            if (!validate.CheckCanMove(r, c)) continue;
            const Ref<Element> piece = OpenBoard().Element_Arr[r][c];
            // A special piece gets its own cell as partner, which the choice below reads as a tap.
            // Another piece gets the cell to swap with, or kNoCell, which leaves it out.
            const CellPos partner = piece->IsSpecial() ? piece->Cell() : validate.FindMatchingSwap(*piece);
            if (partner != kNoCell) moves.push_back({piece, partner});
        }
        if (moves.empty()) return false;
        const auto [piece, partner] = m_player.Pick(moves);
        AlgorithmSwap& swap = AlgorithmSwap::Instance();
        partner == piece->Cell() ? swap.FireByTap(*piece) : swap.SwapElement(*piece, partner.x, partner.y);
        return true;
    }

    static void ExpectTidyBoard() {
        const GameControl& board = OpenBoard();
        for (const CellPos cell : board.Cells()) {
            const Ref<Element>& piece = board.Element_Arr[cell];
            // No mark may be left on the cell. A piece there must share it with no obstacle and
            // must record this same cell as its own; an empty cell passes.
            const bool isTidy =
                board.Jump_Arr[cell] == 0 && !(piece && (board.Obstacle_Arr[cell] || piece->Cell() != cell));
            ASSERT_TRUE(isTidy) << cell.x << "," << cell.y << "\n" << DrawBoard();
        }
    }

    void Play(int moves) {
        // One more than the loop makes, such as 31 for 30, so that at one per move the moves do
        // not run out first.
        OpenBoard().m_moveNum = moves + 1;
        for (int move = 0; move < moves && !OpenBoard().m_isWin; ++move) {
            Settle(driver);
            ExpectTidyBoard();
            // Looked at again because settling can itself win the level after the loop's condition
            // was tested. Without a possible move the round simply ends.
            if (OpenBoard().m_isWin || !Move()) return;
            Step();
        }
    }

    // The fixed seed repeats the same picks in each run of the test. It is not reset between
    // boards, so later rounds carry on the sequence instead of replaying it.
    RandomSource m_player{7};
};

TEST_F(RandomPlay, MixedBoardsAlwaysComeToATidyRest) {
    for (int round = 0; round < 3; ++round) {
        for (const char* level : kMixedBoards) {
            SCOPED_TRACE(level);
            Open(level);
            Play(30);
        }
    }
}

}  // namespace
}  // namespace vireo
