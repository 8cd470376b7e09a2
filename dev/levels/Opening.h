#pragma once

#include <vector>

#include "levels/Things.h"

namespace vireo::levels {

/// What is known of a level's board before the free cells get their random colours.
class Opening {
public:
    explicit Opening(const Census& census);

    /// All playable cells, in the order of a level file's lists.
    const std::vector<CellPos>& Cells() const { return m_playable; }

    /// Whether the cell starts with a plain piece that the player can move.
    bool IsOpen(CellPos cell) const;

    /// Whether new pieces reach the cell from the start, and whether they do once all that can go is gone.
    bool IsFedAtStart(CellPos cell) const { return At(cell).fedAtStart; }
    bool IsFedAtLast(CellPos cell) const { return At(cell).fedAtLast; }
    bool IsPermanent(CellPos cell) const { return At(cell).permanent; }
    bool HasFloor(CellPos cell) const { return At(cell).floor; }

    /// The open cells that are refilled from the start: the room that the player has to work in.
    int Room() const;

    /// The pinned pieces that match `cell` where they stand; none if there is no match.
    std::vector<CellPos> MatchAt(CellPos cell) const;

    /// The cells that swapping `a` and `b` is sure to set off, whatever the random colours; none if it may do nothing.
    std::vector<CellPos> SureSwap(CellPos a, CellPos b) const;

    bool HasSureMove() const;

    /// Pieces to pin so that there is a sure move; none if there is no room. `choice` picks among the ways to do it.
    std::vector<ObjElement> PlanMove(unsigned choice) const;

private:
    struct Cell {
        int colour = 0;  ///< Of a pinned piece.
        SpecialType special = SpecialType::No_Clear;
        bool goalPiece = false;
        bool empty = false;
        bool obstacle = false;
        bool permanent = false;
        bool covered = false;  ///< Its piece neither moves nor matches.
        bool caged = false;
        bool held = false;  ///< Its piece does not fall.
        bool floor = false;
        bool fedAtStart = false;
        bool fedAtLast = false;
    };

    const Cell& At(CellPos cell) const;
    void Mark(const Placed& placed);
    void TraceFeeding(bool Cell::*seals, bool Cell::*fed);
    bool CanMove(CellPos cell) const;
    bool IsFree(CellPos cell) const;
    std::vector<CellPos> MatchAfterSwap(CellPos cell, CellPos a, CellPos b) const;

    const MapData& m_map;
    std::vector<int> m_colours;
    std::vector<CellPos> m_playable;
    std::vector<Cell> m_cells;
};

}  // namespace vireo::levels
