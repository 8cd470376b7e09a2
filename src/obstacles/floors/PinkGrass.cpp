#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"

namespace vireo {

/// The petals that a flower pot spreads around itself, over any floor. No level file lays them, so no row gives
/// their goal.
class PinkGrassFloor : public Floor {
    COMPONENT(PinkGrassFloor, Floor)

    void Init(const ObjElement& entry) override {
        Floor::Init(entry);
        m_goal = Goal::PinkGrass;
    }

    void PlayHit(int r, int c) override { Effects().GrassPurpleAction(r, c); }
};
DEFINE_COMPONENT(PinkGrassFloor)

}  // namespace vireo
