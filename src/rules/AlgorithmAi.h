#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// A move to suggest: swap the piece at (r1, c1) with the cell (r2, c2).
struct TipElement {
    int r1, c1, r2, c2;
    bool operator==(const TipElement&) const = default;
};

/// Looks at the whole board for the player: hints, and where a propeller should drop what it carries.
class AlgorithmAi : public AlgorithmBase<AlgorithmAi> {
public:
    void StartTipAction();
    void StopTipAction();
    /// Counts a tick of the level's timer; the fifth after a restart brings a hint.
    void CountTick();
    void ShowTip();
    /// The best moves there are: pairs of special pieces, else single ones, else matches.
    List<TipElement> GetCanMatchList() const;

    // PropellerAim.cpp
    CellPos SearchRowTarget(bool hasGrass);
    CellPos SearchColTarget(bool hasGrass);
    CellPos SearchBombTarget(bool hasGrass);

private:
    CellPos PairPartner(Element& piece) const;
    CellPos SpecialPartner(Element& piece) const;
    CellPos MatchPartner(Element& piece) const;
    void ShowTipAction(const Element& box1, int row2, int col2);

    void InitWeightData(bool hasGrass);
    bool HasWeight(int r, int c, bool hasGrass) const;
    CellPos SearchHeaviest(CellPos reach, bool hasGrass);
};

}  // namespace vireo
