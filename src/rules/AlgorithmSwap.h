#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// Turns a swipe or a tap into a move, and runs what happens when a move ends.
class AlgorithmSwap : public AlgorithmBase<AlgorithmSwap> {
public:
    void Init(GameControl& control);

    /// The piece at (r, c) may start a swipe or be tapped now.
    bool CanMove(int r, int c) const;
    /// The cell that a swipe points at, or `kNoCell` when it cannot be swapped with.
    CellPos GetElementByDirection(const Element& box1, Direction direction) const;
    /// Plays the swap as a move, or there and back when it achieves nothing.
    void SwapElement(Element& element1, int r2, int c2);
    /// The wobble of a piece that is pushed against something fixed.
    void NotSwapAction(Element& element1, Direction direction);
    /// Fires a tapped special piece, for a move.
    void FireByTap(const Element& piece);

    void SetMoveLock(float tt);
    void SetMove(int move);
    /// Spends one move.
    void SetMove();

    /// Ovens turn, monsters climb, lanterns and colour obstacles change, mushrooms grow and macaroons ride on.
    void RunEndOfMove();
    /// Every monster that is not about to fall climbs one cell.
    void MonsterJump();

    bool movelock = false;
    /// A swapped piece has yet to land.
    bool readyMatching = false;

private:
    struct Swap {
        Ref<Element> element1, element2;
        CellPos from, to;
        bool match1, match2, spical;
    };

    bool PassTutorialGate(CellPos from, CellPos to);
    void PlayMove(const Swap& swap);
    void PlayBack(const Swap& swap);
    void Land(const Swap& swap);
    void Resolve(const Swap& swap);
    void MonsterJump(int r, int c);
    bool IsMonsterDown(int r, int c) const;
};

}  // namespace vireo
