#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// Gravity and refill: what fills an empty cell, where a piece falls next, and what a new piece is.
class AlgorithmDown : public AlgorithmBase<AlgorithmDown> {
public:
    void Init(GameControl& control);

    /// Spawns a piece into the cell, or asks the piece that could reach it to fall. The cell need not be empty.
    void EmptyGridEvent(int r, int c);
    /// `EmptyGridEvent` after `dt` seconds, holding `m_emptyNum` meanwhile.
    void EmptyGridEventDelay(int r, int c, float dt);

    FallDirection CheckFallDown(int r, int c) const;
    /// Moves a falling piece one step on in the grid; the cell that it leaves is refilled a moment later.
    void ChangeElementData(Element& element1, CellPos vec);
    /// The cells that the piece ahead of one at (r, c) has started in its fall; -1 when there is no such piece.
    int CheckFallCeil(int r, int c, FallDirection dir) const;

    // AlgorithmDownSpawn.cpp
    struct Drop;
    /// Makes the piece that enters (r, c), one cell above it.
    Ref<Element> AddNewElement(int r, int c);
    int GetElementCountByBroad(int kind, int type) const;
    /// What the first goal with this id still needs; 0 without one.
    int GetCountByTarget(Goal type) const;

private:
    bool IsSpawnCell(int r, int c) const;
    bool IsHeld(int r, int c) const;
    void PullDiagonally(int r, int up);
    bool CanSlideInto(int r, int c) const;
    bool CheckColBoard(int r, int c) const;
    bool CheckColEmptyBoard(int r, int c) const;
    bool CheckNextIsEmply(int r, int c) const;
    bool TraceLeftUpElement(int r, int c) const;
    bool CheckIsEmplyChess(int r, int c) const;

    bool CountTowardsRunaway(int r);
    Ref<Element> ChooseNewElement(int r, int c);
    Ref<Element> DropFromSpawner(int r, int c);
    Ref<Element> DropFromDigits(int r, int c);
    Ref<Element> DropWalker(int r, int c);
    Ref<Element> DropFromPool(int r, int c, int code);
    Ref<Element> Create(const Drop& drop, int r, int c);
    bool IsNeeded(const Drop& drop) const;
    bool TakeAllowance(int r, int c);

    /// The pieces that have entered each column since the moves left became `m_countedAtMove`.
    Array<int, kMaxBoardWidth> m_dropsThisMove{};
    int m_countedAtMove = 0;
};

}  // namespace vireo
