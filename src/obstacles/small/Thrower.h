#pragma once

#include "obstacles/Obstacle.h"

namespace vireo {

class Skeleton;

/// A magic hat, carrot pot or flower bed: it fills up over three hits, throws, and starts again. It never leaves.
class Thrower : public Obstacle {
    COMPONENT(Thrower, Obstacle, m_skeleton, m_liziObj1, m_liziObj2)

public:
    /// It has nothing more to throw.
    void Close();

protected:
    virtual void Throw(int r, int c) = 0;

private:
    void Init(const ObjElement& entry) override;
    void TakeHit(const Hit& hit) override;
    void SetLevel() override;
    /// How many of the two streams of motes rise.
    void ShowMotes(int count);

    Ref<Skeleton> m_skeleton;
    Ref<Object> m_liziObj1, m_liziObj2;
};

}  // namespace vireo
