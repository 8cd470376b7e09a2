#include "rules/AlgorithmDown.h"

#include "core/base/EventManager.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

/// How long a cell that a falling piece has left waits for its refill; it spaces the pieces of a column.
constexpr float kFollowSeconds = 0.02f;

void AskToFall(Element& piece) {
    piece.SetCurState(FSMElementState::Falling);
}

}  // namespace

void AlgorithmDown::Init(GameControl& control) {
    AlgorithmBase::Init(control);
    m_dropsThisMove = {};
}

bool AlgorithmDown::IsSpawnCell(int r, int c) const {
    return c + 1 == Col_InMap || CodeAt(r, c + 1) == CellCode::Masked;
}

/// A cage or a curtain keeps the cell's piece from falling.
bool AlgorithmDown::IsHeld(int r, int c) const {
    return Cage_Arr[r][c] || Window_Arr[r][c] > 0;
}

void AlgorithmDown::EmptyGridEvent(int r, int c) {
    if (Jump_Arr[r][c] == 1) return;
    if (IsSpawnCell(r, c)) {
        const bool open = CodeAt(r, c) >= CellCode::Gap && !Element_Arr[r][c] && !Obstacle_Arr[r][c];
        if (open && Jump_Arr[r][c] <= 0) AskToFall(*AddNewElement(r, c));
        return;
    }
    if (CodeAt(r, c + 1) == CellCode::Gap && Element_Arr[r][c + 1]) return AskToFall(*Element_Arr[r][c + 1]);

    int up = c + 1;
    while (up < Col_InMap && CodeAt(r, up) == CellCode::Gap) ++up;
    if (Element* above = PieceAt(r, up); above && !IsHeld(r, up)) return AskToFall(*above);
    if (up == c + 1 && CheckColBoard(r, up)) PullDiagonally(r, up);
}

void AlgorithmDown::PullDiagonally(int r, int up) {
    const auto slider = [&](int column) {
        Element* piece = PieceAt(column, up);
        return piece && !piece->IsGoalPiece() && !IsHeld(column, up) ? piece : nullptr;
    };
    Element* left = slider(r - 1);
    if (left && !TraceLeftUpElement(r, up)) return AskToFall(*left);
    if (Element* right = slider(r + 1)) AskToFall(*right);
}

void AlgorithmDown::EmptyGridEventDelay(int r, int c, float dt) {
    gameControl->m_emptyNum.HoldFor(dt, [this, r, c] { EmptyGridEvent(r, c); });
}

/// Nothing can come down the column to row `c`.
bool AlgorithmDown::CheckColBoard(int r, int c) const {
    for (; c < Col_InMap; ++c) {
        if (CodeAt(r, c) == CellCode::Masked) return false;
        if (CodeAt(r, c) == CellCode::Solid || Obstacle_Arr[r][c] || IsHeld(r, c)) return true;
        if (Element_Arr[r][c]) return false;
    }
    return false;
}

/// A piece is falling from the upper left towards the empty cell (r, c).
bool AlgorithmDown::TraceLeftUpElement(int r, int c) const {
    const Element* piece = PieceAt(r - 1, c + 1);
    return CheckIsEmplyChess(r, c) && piece && piece->GetCurrState() == FSMElementState::Falling;
}

bool AlgorithmDown::CheckIsEmplyChess(int r, int c) const {
    return CheckAvail(r, c) && IsPlayable(r, c) && !Obstacle_Arr[r][c] && !Element_Arr[r][c];
}

FallDirection AlgorithmDown::CheckFallDown(int r, int c) const {
    if (c == 0 || (CodeAt(r, c - 1) == CellCode::Gap && Element_Arr[r][c - 1])) return FallDirection::Null;
    int below = c - 1;
    while (below >= 0 && CodeAt(r, below) == CellCode::Gap) --below;
    if (below < 0 || Jump_Arr[r][below] > 0) return FallDirection::Null;

    if (below < c - 1) {
        const bool hasRoom = CheckIsEmplyChess(r, below) || CheckNextIsEmply(r, below - 1);
        return hasRoom && CheckColEmptyBoard(r, c - 1) ? FallDirection::Down : FallDirection::Null;
    }
    if (CheckIsEmplyChess(r, below)) return FallDirection::Down;
    if (const Element* piece = PieceAt(r, c); piece && piece->IsGoalPiece()) return FallDirection::Null;
    if (CanSlideInto(r - 1, below)) return FallDirection::Left;
    return CanSlideInto(r + 1, below) ? FallDirection::Right : FallDirection::Null;
}

/// The cell is free, and nothing will fill it from straight above.
bool AlgorithmDown::CanSlideInto(int r, int c) const {
    return CheckIsEmplyChess(r, c) && CheckColBoard(r, c + 1);
}

/// From row `c` down the column has more empty cells than gaps, so a piece that enters a gap will get out of it.
bool AlgorithmDown::CheckColEmptyBoard(int r, int c) const {
    int holes = 0;
    for (; c >= 0; --c) {
        const Element* piece = PieceAt(r, c);
        if (CodeAt(r, c) < CellCode::Gap || Obstacle_Arr[r][c] || IsHeld(r, c) || Jump_Arr[r][c] >= 1) break;
        if (piece && piece->m_stoping) break;
        if (!piece) ++holes;
        if (CodeAt(r, c) == CellCode::Gap) --holes;
    }
    return holes > 0;
}

/// An empty cell lies at or below row `c`, before anything closed.
bool AlgorithmDown::CheckNextIsEmply(int r, int c) const {
    for (; c >= 0 && CodeAt(r, c) >= CellCode::Gap && !Obstacle_Arr[r][c]; --c) {
        if (!Element_Arr[r][c]) return true;
    }
    return false;
}

void AlgorithmDown::ChangeElementData(Element& element1, CellPos vec) {
    const CellPos from = element1.Cell(), to = from + vec;
    ExchangePieces(element1, to.x, to.y);
    EmptyGridEventDelay(from.x, from.y, kFollowSeconds);
    if (gameControl->m_flyNum && AlgorithmSpecial::Instance().CheckIsTargetElement(element1)) {
        Trigger(Event::ChangeFlyTarget, Vec2(from.x, from.y));
    }
}

int AlgorithmDown::CheckFallCeil(int r, int c, FallDirection dir) const {
    const int side = dir == FallDirection::Left ? -1 : dir == FallDirection::Right;
    const Element* ahead = PieceAt(r + side, c - 1);
    return ahead && dir != FallDirection::Null ? ahead->m_fallCeil : -1;
}

}  // namespace vireo
