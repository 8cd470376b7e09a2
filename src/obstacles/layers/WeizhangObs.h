#pragma once

#include <vector>

#include "board/level/MapData.h"
#include "engine/ui/Image.h"

namespace vireo {

/// A barrier: it lies under a bubble in each of its cells, and lifts when the last has burst.
class WeizhangObs : public Component {
    COMPONENT(WeizhangObs, Component, sprites, m_texture)

public:
    /// It stands on its top-left cell (r, c), and moves to the middle of the cells of the shape `type`.
    void Init(int r, int c, int type);
    /// Shrinks to the size of a goal icon, for its flight.
    void Deflate();

    std::vector<CellPos> obstacleLists;  ///< its cells

private:
    List<Sprite> sprites;
    Ref<Image> m_texture;
};

}  // namespace vireo
