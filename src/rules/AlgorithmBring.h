#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// Opens a level, and turns plain pieces into the special pieces that boosters, win streaks and revives bring.
class AlgorithmBring : public AlgorithmBase<AlgorithmBring> {
public:
    using Candidates = List<Ref<Element>>;

    void Init(GameControl& control);

    /// The opening: the extra-moves offer, then a tutorial step or the boosters.
    void InitTool();
    /// Places the pre-level boosters, the free booster and the win-streak gift, with input off meanwhile.
    Routine InitBringTool();
    /// Counts what is waiting to be placed; true when the board has more plain pieces than that.
    bool EnoughtCount();

    /// The plain pieces that nothing covers.
    Candidates InitBoxList() const;
    /// Takes a random one out; empty when there is none.
    static Ref<Element> GetBoxByList(Candidates& list);
    /// Turns one of `list` into a row rocket, a TNT or a light ball.
    void BringIn(SpecialType type, Candidates& list);

    /// Above 0 while boosters wait for enough plain pieces.
    int bringCount = 0;

private:
    void ShowAddMoveAds();
    void Add3MovesAction();
    void ContinueGame();
    Routine BringChosenBoosters(Candidates& list);
    Routine BringFreeBooster(Candidates& list);
    Routine BringStreakGift(Candidates& list, int streak);
    void ThrowGift(const Ref<Object>& box, const Ref<Element>& piece, SpecialType type, float delay);
    void Place(const Ref<Element>& chosen, SpecialType type);
};

}  // namespace vireo
