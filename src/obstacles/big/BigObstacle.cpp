/*
 * Fixes the order of a hit on a multi-cell obstacle: the level drops first, then the kind's
 * `OnHit` reacts to the new level.
 */
#include "obstacles/big/BigObstacle.h"

namespace vireo {

DEFINE_COMPONENT(BigObstacle)

void BigObstacle::Init(const ObjElement& entry) {
    Obstacle::Init(entry);
    m_bigObj = true;
    m_footprint = FootprintOf(static_cast<BigObstacleKind>(m_kind));
    m_level = StartLevel();
}

void BigObstacle::TakeHit(const Hit& hit) {
    WearDown();
    OnHit(hit);
}

}  // namespace vireo
