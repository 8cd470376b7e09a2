#pragma once

#include "obstacles/Obstacle.h"

namespace vireo {

/// An obstacle of the multi-cell family: one object with one level, entered in every cell of its footprint.
class BigObstacle : public Obstacle {
    COMPONENT(BigObstacle, Obstacle, m_root)

protected:
    void Init(const ObjElement& entry) override;
    bool MatchObs(int type, int index) override { return IsFirstOfItsWave(type, index); }
    void TakeHit(const Hit& hit) final;

    virtual int StartLevel() const = 0;
    /// What a hit sets off; the level has been lowered already.
    virtual void OnHit(const Hit& hit) = 0;

    /// All that is seen of it, on the middle of its footprint.
    Ref<Object> m_root;
};

}  // namespace vireo
