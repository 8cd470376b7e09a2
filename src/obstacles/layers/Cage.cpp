/*
 * Starts the cage in the resting animation that fits its remaining hits.
 */
#include "obstacles/layers/Cage.h"

namespace vireo {

DEFINE_COMPONENT(Cage)

void Cage::Init(int level) {
    m_level = level;
    m_skeleton->Play(level > 1 ? "static" : "static2");
}

}  // namespace vireo
