#pragma once

#include "obstacles/Hit.h"
#include "rules/AlgorithmBase.h"

namespace vireo {

/// Decides which layer of a cell takes a hit, and does what obstacles set off beyond their own cells. A hit's `type`
/// is `kSpecialHit` or the matched colour; `tt` delays what it clears; `specialIndex` is its explosion's id, or 0.
class AlgorithmDoObj : public AlgorithmBase<AlgorithmDoObj> {
public:
    /// The cell's piece was matched: hits its floor, its neighbours and its cage.
    void DoMatch(int r, int c, int type);
    /// A special hit, which the cell's topmost layer takes.
    void ClearItem(int r, int c, int type, float tt, int specialIndex);
    /// One hit on the cell's goal piece.
    void ClearElement(int r, int c, int type, float tt);
    /// One hit on the cell's obstacle, of either family.
    void ClearObstacle(int r, int c, int type, float tt, int specialIndex);
    /// Clears and counts a plain or special piece; false when it is clearing already.
    bool ClearPiece(Element& piece, float tt);
    /// Puts one item back on the cactus goal.
    void UpdateCactusTarget();

    // hits/Floors.cpp
    void ClearFloor(int r, int c, int type);
    /// Thrown grass lands.
    void CreateGrassItem(int r, int c);
    /// Grass on and around the turf block whose top-left cell this is.
    void CreateGrassBg(int r, int c);
    /// Pink grass on and around the cell.
    void CreatePinkGrassBg(int r, int c);
    /// Sets the grass goals to the tiles that lie on the board.
    void UpdateGrassBgTarget();
    /// Mark cells for carpet; those off the board or taken are skipped.
    void SetGrassBg(int r, int c);
    void SetGrassRow(int col);
    void SetGrassCol(int row);
    /// Lays carpet on the marked cells.
    void DoGrass();
    /// Redraws the carpet's outline.
    void JihuoGrassBorad();

    // hits/Covers.cpp
    void ClearJamBg(int r, int c);
    /// Jam on and around the cell.
    void CreateJamBg(int r, int c);
    /// Sets the jam goal to the jam that lies on the board.
    void UpdateJamBgTarget();
    /// Redraws the jam's outline.
    void JihuoBorad();
    void ClearRoofItem(int r, int c);
    void ClearCage(int r, int c);

    // hits/Groups.cpp
    /// Removes the cupboard of group `type` once its last cup has gone.
    void ClearCupBroad(int type);
    /// Breaks the ice board of group `type` in a ripple from the cell.
    void ClearIceBroad(int r, int c, int type, float tt);
    /// Lifts the barriers whose bubbles have all burst.
    void DoWeizhangObs();
    /// Removes the macaroon path through the cell once all its macaroons are eaten.
    void ClearMacaroonBroad(int row, int col);

    // hits/MoveEnd.cpp
    /// A mushroom grows and the macaroons ride on.
    void MoveMacarool();
    /// Takes a chick or monster that stands on an exit off the board.
    void DoDuck(int r, int c);

    // hits/Blasts.cpp
    /// Hits every cell, as one explosion that is seen at `centre`.
    void BlastBoard(Vec2 centre);
    Routine DoEnergyBomb(Vec2 pos);
    /// The energy ball of that cell charges the first building that needs it.
    void DoEnergyBuild(int rr, int cc);
    /// The three rockets of a rocket box.
    void DoRoctet(int r, int c);

    // hits/JumpTargets.cpp: where thrown things may land.
    /// Cells with a resting piece of another colour than `type`, or, if there are few, with any plain piece.
    List<CellPos> InitBoxListNotType(int type) const;
    /// The first eight from the top.
    List<CellPos> InitTopList() const;
    List<CellPos> InitGrassVec() const;
    /// The upper cells of free upright pairs, none of which stands on the bottom row.
    List<CellPos> InitPopcornBagVec1() const;
    /// The left cells of free lying pairs.
    List<CellPos> InitPopcornBagVec2() const;

    // hits/Throws.cpp: each throws from (r, c).
    void JumpElement(int r, int c);
    void JumpCarrot(int r, int c);
    void JumpGrass(int r, int c);
    void JumpChick(int r, int c);
    void JumpJellyDuck(int r, int c);
    Routine JumpPopcornItem(int r, int c);
    Routine DoPopcornMachine(int r, int c);
    /// The alien's three special pieces.
    void JumpSpecials(Vec2 from, SpecialType type);
    /// Counts and removes the cell's piece, to make room for something else.
    void ReplaceElement(int row, int col);

private:
    void MatchObstacle(int r, int c, int type);
    void MatchObstacle2(int r, int c, int type);
    /// Something has left the cell: propellers that can do nothing more there choose anew.
    void ReleaseFlyTarget(int r, int c) const;
    /// For goals that grow in play.
    void SetGoalCount(Goal goal, int count);
    void ShowGoalCount(int slot);

    bool TakesGrass(int r, int c) const;
    bool TakesJam(int r, int c) const;
    void ResetRoofItem(int r, int c);
    void BreakIce(int r, int c);
    void GrowMogu();
    Routine MoveMacaroolAction(Ref<Obstacle> obs, CellPos to, bool isEnd);
    void DoRocketAction(int r, int c, int index);

    bool IsEmptyAndFree(int r, int c) const;
    bool CanJumpPos(int r, int c) const;
    /// An upright and a lying bag; false when there is no room for it.
    bool JumpPopcornBag1(int r, int c) { return JumpPopcornBag(r, c, kStepDown, InitPopcornBagVec1()); }
    bool JumpPopcornBag2(int r, int c) { return JumpPopcornBag(r, c, kStepRight, InitPopcornBagVec2()); }
    bool JumpPopcornBag(int r, int c, CellPos step, List<CellPos> targets);
    void LandPinkPiece(int row, int col);
    void LandPopcornBag(CellPos cell, CellPos other);
};

}  // namespace vireo
