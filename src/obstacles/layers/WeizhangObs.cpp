/*
 * Lays a barrier over the cells of its shape and can shrink it for flight.
 */
#include "obstacles/layers/WeizhangObs.h"

#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"

namespace vireo {

DEFINE_COMPONENT(WeizhangObs)

void WeizhangObs::Init(int r, int c, int type) {
    const Footprint size = BarrierFootprint(type);
    obstacleLists = CellsOf({r, c}, size);
    ShowSprite(m_texture, sprites[type - 1]);
    SetLocalPosition(LocalPosition() + OffsetToCentre(size));
}

void WeizhangObs::Deflate() {
    const Vec2 size = m_texture->Size();
    // The longer side decides, so neither ends up over one cell.
    Tween(m_texture).Scale(kCellSize / std::max(size.x, size.y), 0.7f);
}

}  // namespace vireo
