#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// Finds lines and squares of one colour, decides what they build, and clears them.
class AlgorithmMatch : public AlgorithmBase<AlgorithmMatch> {
public:
    /// The resting piece at (r, c) lies in a line of three or a square.
    bool MatchItem(int r, int c) const;
    /// Some piece on the board does.
    bool MatchAll() const;
    /// For a swapped piece: `MatchItem`, but also true of a piece that is being cleared already.
    bool CheckMatch(int r, int c) const;
    /// Swapping the two fires a special piece.
    static bool MatchSpical(const Element* box1, const Element* box2);

    /// Clears the match of a swapped piece; a special piece is built on that cell.
    void ClearSwapMatch(int r, int c);
    /// Clears what the piece of colour `type` that has landed at (r, c) completes; false when that is nothing.
    bool CheckMatchhAutoNew(int r, int c, int type);
    /// Clears every match on the board and builds nothing.
    void ClearLeftovers();

    /// Empties the cell and starts its refill.
    void ClearElementData(int r, int c);

private:
    using Members = List<Ref<Element>>;
    /// A swap may count on a piece that is sliding into place; a cascade only on pieces at rest.
    enum class Cause { Swap, Cascade };

    /// What passes through one cell.
    struct Shape {
        int rowNum = 0, colNum = 0;
        /// The step to the opposite corner of a square, or (0, 0).
        CellPos square;

        bool IsSquare() const { return square.x != 0; }
        bool IsMatch() const;
        SpecialType Builds() const;
    };

    bool CanStartMatch(int r, int c) const;
    bool CheckSame(CellPos cell, int type, Cause cause) const;
    bool CheckElementFall(const Element& piece) const;
    bool CheckElemetTopSameType(int r, int c, int type) const;
    int MatchLine(CellPos start, CellPos step, Cause cause, Members* list) const;
    CellPos MatchSquare(CellPos start, Cause cause) const;
    Shape ShapeAt(int r, int c, Cause cause) const;
    void Collect(CellPos start, const Shape& shape, Cause cause, Members& list) const;
    Members CheckElementDownMatch(int r, int c, int type) const;
    static void BuildEff(Element& site, SpecialType type, const Members& list);
    void ClearMembers(const Members& list, Cause cause);
    void FinishClearing(const Members& list);
};

}  // namespace vireo
