#pragma once

#include "obstacles/goals/GoalPiece.h"

namespace vireo {

class Skeleton;

/// A chick or monster: it takes no hits, and leaves when it lands on an exit.
class Walker : public GoalPiece {
    COMPONENT(Walker, GoalPiece, m_skeleton)

public:
    /// For the copy that flies.
    virtual void SetFly() = 0;

protected:
    Ref<Skeleton> m_skeleton;

private:
    bool MatchObs(int) override { return false; }
    void FallEnd() override;
};

}  // namespace vireo
