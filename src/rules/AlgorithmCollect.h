#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// Turns what is cleared into progress on the goals. Counting is final at once; the flights only show it.
class AlgorithmCollect : public AlgorithmBase<AlgorithmCollect> {
public:
    /// Counts one item cleared at (r, c); false when no goal wants it. Colours and shells also feed curtain windows and
    /// cannons.
    bool CollectTarget(int r, int c, Goal type);
    /// For a chick, monster, bubble gun or barrier: `node` itself flies to the goal and ends there. It is left alone
    /// when no goal wants it.
    bool CollectTarget(int r, int c, Goal type, const Ref<Object>& node);
    /// Counts a plain piece for its colour; any other piece counts for nothing.
    void CollectPiece(const Element& piece);
    /// In the bonus phase, flies `num` coins from the cell to the goal bar.
    void CoinAction(int r, int c, int num);

    // ColourCollectors.cpp
    /// What the curtain windows that collect `type` still want.
    int GetWindowNum(Goal type) const;

private:
    int TakeForGoal(Goal type);
    void CountAtOnce(int goal);
    bool ShowCount(int goal, int change);
    void DaGouAction(int goal);
    bool CheckFlowerInBroad() const;
    bool CheckJellyInBroad() const;
    void TestWin();
    void CloseDispensers(Goal type);
    void SetToasterClose();
    void RemoveDispensers(ObstacleKind kind, int type);

    // GoalFlights.cpp
    /// The goal's picture on the cell.
    Ref<Object> CreateIcon(int r, int c, Goal type) const;
    Vec2 GoalPosition(int goal) const;
    List<Vec2> CurveToGoal(const Ref<Object>& flyer, int r, int goal) const;
    void SwoopToGoal(const Ref<Object>& flyer, int r, int goal, float windUp, float peak, float landed);
    void BoxCollect(const Ref<Object>& icon, int r, int goal);
    void ChickCollect(const Ref<Object>& chick, int r, int goal);
    void MonsterCollect(const Ref<Object>& monster, int goal);
    void CookieCollect(const Ref<Object>& icon, int c, int goal);
    void CoinCollect(const Ref<Object>& icon, int c, int goal);
    Routine CoinFlyAction(int r, int c, int num);
    void LandOnGoal(Tween& flight, int goal);
    void Bump(int goal) const;

    // ColourCollectors.cpp
    void WindowCollect(int r, int c, Goal type);
    void MissileCollect(int r, int c, Goal type);
};

}  // namespace vireo
