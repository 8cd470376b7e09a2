/*
 * Feeds the board bursts of random input without waiting for it, then lets it settle and checks
 * that nothing is stuck. Meddle picks each input from m_dice, while the game draws from Random;
 * both are seeded with the game's number, which the trace prints. Once a burst is over, the board
 * must have a move, be idle and have no cell left that a piece could fill.
 */
#include "rules/AlgorithmAi.h"
#include "rules/AlgorithmValidate.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

constexpr const char* kBoards[] = {
    "colours rybg;.......;.......;.......;.......;.......;.......;.......",
    "colours ryb;......;..@*..;..-+..;......;......;......",
    "colours rybg;##...##;.......;..%.%..;.......;~~.^.~~;.......;.......",
    "colours rybg;C = cage 2;J = jam;V = vase;D = drop special 1345;D.....D;..C.C..;.V...V.;2..3..2;.JJ.JJ.;.......",
};

/// Plays without waiting for the board, as an impatient player does. VIREO_SOAK multiplies the number of games.
class RandomPlay : public BoardTest, public testing::WithParamInterface<const char*> {
protected:
    void Meddle() {
        // The upper bound is excluded. Row_InMap limits the first coordinate, which is the column
        // in the pictures, and Col_InMap the height.
        const CellPos cell{m_dice.Range(0, Game().Row_InMap), m_dice.Range(0, Game().Col_InMap)};
        const List<TipElement> tips = AlgorithmAi::Instance().GetCanMatchList();
        // Of 20 equal outcomes one shuffles, three tap, six swipe at random and ten follow a hint.
        // With no hint to follow, those ten swipe at random too, so some input is sent in every
        // case.
        const int choice = m_dice.Range(0, 20);
        if (choice == 0) {
            AlgorithmValidate::Instance().ExchangeBox();
        } else if (choice < 4) {
            TapCell(driver, cell);
        } else if (choice < 10 || tips.empty()) {
            SwipeCells(driver, cell, cell + m_dice.Pick(kSteps));
        } else {
            const TipElement tip = m_dice.Pick(tips);
            SwipeCells(driver, {tip.r1, tip.c1}, {tip.r2, tip.c2});
        }
        // Up to 29 frames, often too few for the last move to finish, so inputs land in the middle
        // of swaps and falls.
        Step(m_dice.Range(0, 30));
    }

    /// A cell that the piece straight above could fall into.
    static bool HasHole() {
        for (const auto [r, c] : Game().Cells()) {
            if (!Game().IsPlayable(r, c) || Piece(r, c) || Game().Obstacle_Arr[r][c]) continue;
            // In the top row an empty cell is a hole by itself, since new pieces enter there.
            // Lower down it takes a piece above that no cage holds; slides from the side are not
            // considered.
            if (c + 1 == Game().Col_InMap || (Piece(r, c + 1) && !Game().Cage_Arr[r][c + 1])) return true;
        }
        return false;
    }

    RandomSource m_dice;
};

TEST_P(RandomPlay, EveryMoveSettlesIntoASoundBoard) {
    const char* soak = std::getenv("VIREO_SOAK");
    // Three games by default, 30 with VIREO_SOAK=10. Text that is not a number counts as 0 and
    // plays none. The first failure ends the run, which keeps its seed as the last one traced.
    for (int seed = 0; seed < 3 * (soak ? std::atoi(soak) : 1) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        m_dice = RandomSource(seed);
        Load(std::string("moves 999;goals red:99999;") + GetParam());
        for (int burst = 0; burst < 4 && !HasFailure(); ++burst) {
            for (int input = 0; input < 8; ++input) Meddle();
            driver.Until(
                "a move", [] { return IsBoardSettled() && AlgorithmValidate::Instance().CheckCanMatch(); }, 600);
            Play("wait 0.3");
            EXPECT_FALSE(Game().m_gaming);
            EXPECT_FALSE(HasHole()) << DrawBoard();
        }
        // Some input must have counted as a move, or the checks above would have passed on a board
        // nobody played.
        EXPECT_LT(Game().m_moveNum, 999);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, RandomPlay, testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace vireo
