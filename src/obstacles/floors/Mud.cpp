#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"

namespace vireo {

/// One layer, on which a mushroom grows at the end of a move (`AlgorithmDoObj::GrowMogu`).
class MudFloor : public Floor {
    COMPONENT(MudFloor, Floor)

    void PlayHit(int r, int c) override { Effects().NituAction(r, c); }
};
DEFINE_COMPONENT(MudFloor)

}  // namespace vireo
