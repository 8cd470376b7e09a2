#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"

namespace vireo {

/// Two layers, bolted down: a match on it does nothing until a special hit has loosened it.
class PavingFloor : public Floor {
    COMPONENT(PavingFloor, Floor)

    bool MatchFloor(int type) const override { return type == kSpecialHit || m_level < m_stages.Count(); }
    void PlayHit(int r, int c) override { Effects().LfloorAction2(r, c); }
};
DEFINE_COMPONENT(PavingFloor)

}  // namespace vireo
