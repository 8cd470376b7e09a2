/*
 * Aims the propellers that carry a rocket or a TNT. Each search rebuilds Weight_Arr with a 1 on
 * every cell worth hitting, sums the weights that the payload would cover from each playable cell,
 * and lets BestCells pick at random among the highest sums.
 */
#include "obstacles/Obstacle.h"
#include "rules/AlgorithmAi.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

/// Gathers the playable cells that share the highest score.
class BestCells {
public:
    // The old cells must go before m_best rises, or they would stay among better ones. Scores of
    // 2, 3, 3 and 1 leave the two cells with 3.
    void Offer(CellPos cell, int score) {
        if (score > m_best) m_cells.clear();
        m_best = std::max(m_best, score);
        if (score == m_best) m_cells.push_back(cell);
    }
    /// A propeller must land somewhere, even on a board whose every cell is closed for now.
    CellPos Pick() const { return m_cells.empty() ? CellPos{} : Random::Pick(m_cells); }

private:
    // Below any real sum, so that cells scoring 0 are kept too when nothing on the board has
    // weight.
    int m_best = -1;
    List<CellPos> m_cells;
};

}  // namespace

void AlgorithmAi::InitWeightData(bool hasGrass) {
    Grid<int>& weights = gameControl->Weight_Arr;
    weights.Fill(0);
    for (const auto [r, c] : Cells()) {
        if (Window_Arr[r][c] > 0) continue;
        const Element* piece = PieceAt(r, c);
        if (piece && piece->Is(BoxKind::Chick)) {
            // Assigned, not added: a cell under two walkers still weighs 1. The walker's own cell
            // gets no weight from this.
            for (const auto [x, y] : AlgorithmSpecial::Instance().SearchDuck(r, c)) weights[x][y] = 1;
        } else if (HasWeight(r, c, hasGrass)) {
            weights[r][c] = 1;
        }
    }
}

bool AlgorithmAi::HasWeight(int r, int c, bool hasGrass) const {
    const Element* piece = PieceAt(r, c);
    if (Obstacle_Arr[r][c] && !Obstacle_Arr[r][c]->m_closing) return true;
    if (piece && (piece->IsGoalPiece() || (piece->IsPlain() && gameControl->HasGoal(Goal(piece->m_type))))) return true;
    if (Cage_Arr[r][c] || Floor_Arr[r][c] || IsCovered(r, c)) return true;
    return hasGrass && AlgorithmSpecial::Instance().WantsCarpet(r, c);
}

/// The playable cell with the most weight within `reach` columns and rows of it.
CellPos AlgorithmAi::SearchHeaviest(CellPos reach, bool hasGrass) {
    InitWeightData(hasGrass);
    const Grid<int>& weights = gameControl->Weight_Arr;
    BestCells best;
    for (const auto [r, c] : Cells()) {
        if (!IsPlayable(r, c)) continue;
        int sum = 0;
        // Clamped to the board, so a reach of 2 covers 5 by 5 cells in the middle but only 3 by 3
        // in a corner.
        for (int x = std::max(r - reach.x, 0); x <= std::min(r + reach.x, Row_InMap - 1); ++x) {
            for (int y = std::max(c - reach.y, 0); y <= std::min(c + reach.y, Col_InMap - 1); ++y) sum += weights[x][y];
        }
        best.Offer({r, c}, sum);
    }
    return best.Pick();
}

CellPos AlgorithmAi::SearchRowTarget(bool hasGrass) {
    // A reach of the full width takes in the whole row from any start, so all playable cells of a
    // row score alike and chance decides between them.
    return SearchHeaviest({Row_InMap, 0}, hasGrass);
}

CellPos AlgorithmAi::SearchColTarget(bool hasGrass) {
    return SearchHeaviest({0, Col_InMap}, hasGrass);
}

CellPos AlgorithmAi::SearchBombTarget(bool hasGrass) {
    return SearchHeaviest({2, 2}, hasGrass);
}

}  // namespace vireo
