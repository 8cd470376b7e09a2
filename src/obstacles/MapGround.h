#pragma once

#include "board/BoardGrids.h"
#include "engine/Engine.h"

namespace vireo {

/// The tile on a corner between four cells.
class Ground : public Component {
    COMPONENT(Ground, Component, groundSps)

public:
    /// Shows a corner code: see GroundCodes.h.
    void Init(int code);

    int type = -1;  ///< the code shown

private:
    List<Sprite> groundSps;
};

/// The outline of a region of cells: the board itself, its carpet or its jam. A tile is made when its corner first has
/// something to show, so a layer that the level never uses costs nothing.
class MapGround : public Component {
    COMPONENT(MapGround, Component, m_ground)

public:
    /// Shows the (w + 1) x (h + 1) corner codes of `list`, which go row by row from the top edge.
    void setData(int w, int h, const List<int>& list);
    /// Outlines the cells that are set in `BoradData`.
    void JihuoBorad(const Grid<bool>& BoradData);

private:
    Ref<Ground> m_ground;
    Grid<Ref<Ground>> m_grassList;  ///< by column, and by row from the top
};

}  // namespace vireo
