/*
 * Lists the cells at which something may be thrown, with one rule for each kind of throw. Every
 * list leaves out cells whose Window_Arr is above 0, and Jump_Arr tells which cells are reserved
 * by things still in flight. The lists are snapshots of the board, so they are to be used at once
 * and a landing has to check its cell again.
 */
#include "obstacles/AlgorithmDoObj.h"
#include "obstacles/hits/ThrownItem.h"

namespace vireo {
namespace {

constexpr int kTopListLength = 8;

template <class Test>
List<CellPos> CellsWhere(const BoardGrids& board, Test test) {
    List<CellPos> cells;
    for (const CellPos cell : board.Cells()) {
        if (board.Window_Arr[cell] <= 0 && test(cell.x, cell.y)) cells.push_back(cell);
    }
    return cells;
}

bool IsPlain(const Element* piece) {
    return piece && piece->IsPlain();
}

}  // namespace

bool AlgorithmDoObj::IsEmptyAndFree(int r, int c) const {
    return IsPlayable(r, c) && !Element_Arr[r][c] && !Obstacle_Arr[r][c];
}

// Prefers idle plain pieces of another type and empty cells, clear of jam and reservations. With
// fewer than three of those, a looser list takes its place.
List<CellPos> AlgorithmDoObj::InitBoxListNotType(int type) const {
    List<CellPos> strict = CellsWhere(*this, [&](int r, int c) {
        // The test covers the piece mark 1 and the duck mark 10. A grass mark of -1 passes, since
        // grass goes under the piece.
        if (JamBg_Arr[r][c] || Jump_Arr[r][c] >= kPieceMark) return false;
        const Element* piece = PieceAt(r, c);
        if (!IsPlain(piece)) return IsEmptyAndFree(r, c);
        return piece->IsIdleStatus() && !piece->m_combining && !piece->m_jumping && piece->m_type != type;
    });
    if (strict.Count() >= kItemsInThrow) return strict;
    return CellsWhere(*this, [&](int r, int c) {
        // Jam, busy pieces, the given type and cells reserved with the piece mark are all accepted
        // now; only a cell that awaits a duckling stays closed.
        return Jump_Arr[r][c] != kDuckMark && (IsPlain(PieceAt(r, c)) || IsEmptyAndFree(r, c));
    });
}

List<CellPos> AlgorithmDoObj::InitTopList() const {
    List<CellPos> cells = CellsWhere(*this, [&](int r, int c) {
        if (JamBg_Arr[r][c] || Jump_Arr[r][c] >= kPieceMark) return false;
        const Element* piece = PieceAt(r, c);
        return IsPlain(piece) ? !piece->m_jumping : IsEmptyAndFree(r, c);
    });
    // The highest y comes first, and cells of equal y keep their board order. With 12 cells the
    // last 4 are cut; a list of 5 stays whole.
    std::ranges::stable_sort(cells, std::greater(), &CellPos::y);
    cells.resize(std::min(cells.Count(), kTopListLength));
    return cells;
}

List<CellPos> AlgorithmDoObj::InitGrassVec() const {
    return CellsWhere(*this, [&](int r, int c) {
        const bool isBare = !JamBg_Arr[r][c] && !Obstacle_Arr[r][c] && !Floor_Arr[r][c];
        // A piece on the cell or on its way there does not matter. The grass mark does, as it
        // keeps two throws from laying grass on one cell.
        return IsPlayable(r, c) && isBare && Jump_Arr[r][c] != kGrassMark;
    });
}

bool AlgorithmDoObj::CanJumpPos(int r, int c) const {
    if (!CheckAvail(r, c) || !IsPlayable(r, c) || IsCovered(r, c) || Jump_Arr[r][c] != 0) return false;
    return !Obstacle_Arr[r][c] && (!Element_Arr[r][c] || IsPlain(PieceAt(r, c)));
}

List<CellPos> AlgorithmDoObj::InitPopcornBagVec1() const {
    // The second cell is c - 1, so with c at 2 or more it never falls below column 1.
    return CellsWhere(*this, [&](int r, int c) { return c >= 2 && CanJumpPos(r, c) && CanJumpPos(r, c - 1); });
}

List<CellPos> AlgorithmDoObj::InitPopcornBagVec2() const {
    // On the last row, r + 1 is off the board and CanJumpPos turns the pair down.
    return CellsWhere(*this, [&](int r, int c) { return CanJumpPos(r, c) && CanJumpPos(r + 1, c); });
}

}  // namespace vireo
