#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// Decides what a hit does to a cell. A hit's `type` is 0 for a special hit and otherwise the matched colour; `tt`
/// delays what it clears; `specialIndex` is its explosion's id, or 0.
class AlgorithmDoObj : public AlgorithmBase<AlgorithmDoObj> {
public:
    /// The cell's piece was matched: hits its floor, its neighbours and its cage.
    void DoMatch(int r, int c, int type);
    /// A special hit, which the cell's topmost layer takes.
    void ClearItem(int r, int c, int type, float tt, int specialIndex);

    // One hit on one layer.
    void ClearElement(int r, int c, int type, float tt);
    void ClearObstacle(int r, int c, int type, float tt, int specialIndex);
    void ClearBigObstacle(int r, int c, int type, float tt, int specialIndex);
    void ClearFloor(int r, int c, int type);
    void ClearRoofItem(int r, int c);
    void ClearJamBg(int r, int c);
    /// Takes a chick or monster that stands on an exit off the board.
    void DoDuck(int r, int c);

    /// Mark cells for carpet; those off the board or taken are skipped.
    void SetGrassBg(int r, int c);
    void SetGrassRow(int col);
    void SetGrassCol(int row);
    /// Lays carpet on the marked cells.
    void DoGrass();

    /// At the end of a move: a mushroom grows and the macaroons ride on.
    void MoveMacarool();

private:
    void ClearPiece(Element& piece, float tt);
};

}  // namespace vireo
