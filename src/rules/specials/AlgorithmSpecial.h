#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// The special piece that a propeller carries, or that a light ball turns its targets into.
enum class Payload { None, RowRocket, ColumnRocket, Tnt, AnyRocket, Propeller };

/// Builds and fires the five special pieces, alone and in pairs. An `index` is the explosion's id, with which a large
/// obstacle takes one hit however many of its cells are struck; 0 asks for a new one.
class AlgorithmSpecial : public AlgorithmBase<AlgorithmSpecial> {
public:
    /// The animation in which the piece at (r, c) becomes a special piece.
    void MakeCombine(int r, int c, SpecialType type);
    /// Turns a piece on the board into a special piece, with that animation.
    void Convert(Element& piece, SpecialType type);
    /// Fires the special piece at (r, c); false when there is none.
    bool DoSpecial(int r, int c);
    /// `isAction` shows the rocket.
    void MatchRow(int r, int c, int index, bool isAction);
    void MatchCol(int r, int c, int index, bool isAction);
    void MatchBoom(int r, int c, int index);
    /// A special hit on the cell, if it is on the board. Here index 0 means no id: the hit is always taken.
    void MarkAvail(int r, int c, int index = 0);

    // LightBall.cpp
    void MatchColor(int r, int c, int type);
    /// The most common colour at rest, or 0.
    int GetColorType() const;
    /// A tapped light ball would have something to clear.
    bool HasElementType() const;
    /// The template of the light ball's animation, which the super ball changes.
    static std::string_view LightBallTemplate();

    // SpecialPairs.cpp
    /// Starts the combination of a dragged piece and its partner; false when the two make none.
    bool MatchSuper(const Ref<Element>& box1, const Ref<Element>& box2);

    // Propeller.cpp
    /// A `single` propeller spares its neighbours.
    void MatchFly(int r, int c, Payload eff, bool single);
    /// Works out the hits that each cell can take from this move's propellers.
    void InitFlyTarget();
    /// A cell that helps an open goal; it is booked in `FlyTarge_Arr`.
    CellPos SearchTarget(bool hasGrass);
    /// The cells that keep the chick or monster at (r, c) from its exit.
    List<CellPos> SearchDuck(int r, int c) const;
    /// Carpet has yet to reach the cell, and can.
    bool WantsCarpet(int r, int c) const;
    /// A propeller may be aiming at this piece.
    bool CheckIsTargetElement(const Element& element) const;

private:
    void Fire(Element& piece, int tntIndex, bool single);
    void MatchLine(CellPos origin, CellPos step, int index);
    void CarryCarpet(CellPos origin, CellPos step);
    void ExtendChain(float seconds);
    void CarpetSquare(CellPos centre, int reach);
    void HitSquare(CellPos centre, int reach, int index);
    void Retire(const Ref<Element>& piece, float seconds);

    struct Rays;
    Routine MatchColorLoop(CellPos ball, CellPos partner, int type, Payload eff);
    Routine FireRays(Rays& rays, int colour, int limit);
    void FireRay(const Rays& rays, Element& target, int colour);
    void StrikeWithRay(Element& target, int type, Payload eff, bool hasGrass);
    bool FireCollected(Element& piece, int type, int index);
    int GetColorNoType(int type) const;
    Ref<Element> GetElementType(int type) const;
    template <class Test>
    int MostCommonColour(Test counts) const;

    bool MatchLightBall(Element& ball, Element& partner);
    Routine MatchAll(CellPos cell, CellPos other);
    void BlastSquare(CellPos cell, int reach, int index, Vec2 flash);
    Routine FlyFly(int r, int c);
    Routine MatchBombCol(int r, int c);
    Routine MatchBombBomb(int r, int c);
    void EndPairChain();

    Routine MatchFlyAction(int r, int c, Payload eff, bool single);
    void HitNeighbours(int r, int c, bool hasGrass);
    CellPos ChooseLanding(Payload eff, bool hasGrass);
    void FlyCallBack(int row, int col, Payload eff, bool hasGrass);
    void SearchTarget(Goal target, List<CellPos>& cells);
    void SearchTarget2(List<CellPos>& cells) const;
    bool IsWorthHitting(int r, int c) const;
    bool CheckMagicBoxInBroad() const;
    bool IsOnlyElement(int r, int c) const;
};

}  // namespace vireo
