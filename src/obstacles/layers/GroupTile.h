#pragma once

#include "board/level/MapData.h"
#include "engine/ui/Image.h"

namespace vireo {

/// The picture of one cell of a cupboard or ice board, open towards the other cells of its group.
class GroupTile : public Component {
    COMPONENT(GroupTile, Component, m_tiles, m_corners)

public:
    void Init(const Grid<int>& groups, CellPos cell);

private:
    std::string m_tiles;              ///< how the names of its sixteen sprites begin
    Array<Ref<Object>, 4> m_corners;  ///< inner corners, clockwise from the upper right
};

}  // namespace vireo
