#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"

namespace vireo {

/// One or two layers. Turf, flower beds and the grass booster lay it again in play, two layers thick.
class GrassFloor : public Floor {
    COMPONENT(GrassFloor, Floor)

    void PlayHit(int r, int c) override { Effects().GrassAction4(r, c); }
};
DEFINE_COMPONENT(GrassFloor)

}  // namespace vireo
