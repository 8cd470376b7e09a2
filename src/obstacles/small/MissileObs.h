#pragma once

#include "obstacles/Obstacle.h"
#include "obstacles/Quota.h"

namespace vireo {

class Skeleton;

/// A cannon on two cells. It ignores hits, collects pieces of its colour `m_type`, and then fires along its line.
class MissileObs : public Obstacle {
    COMPONENT(MissileObs, Obstacle, m_skeleton, m_numText, m_smokeRoot)

public:
    /// One piece has arrived.
    void SetTarget();
    /// Shows the shot, and ends a while later.
    void DoMissile();

    Quota m_quota;
    CellPos m_direction;  ///< one step towards where it fires

private:
    void Init(const ObjElement& entry) override;
    bool MatchObs(int, int) override { return false; }
    void Weaken() override {}
    void SetDirection(CannonDirection dir);
    void SmokeAction();
    void SetSmoking() { isSmoking = false; }
    /// The muzzle flash and the ball.
    void ClearSmokeEff();

    Ref<Skeleton> m_skeleton;
    Ref<Text> m_numText;
    Ref<Object> m_smokeRoot;
    bool isSmoking = false;
};

}  // namespace vireo
