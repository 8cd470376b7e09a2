#pragma once

#include "board/level/MapData.h"
#include "engine/ui/Image.h"

namespace vireo {

/// The picture of one roof cell, in four quarters, with an edge wherever the roof ends.
class RoofItem : public Component {
    COMPONENT(RoofItem, Component, m_roofImages, leftSprites, midSprites, righSprites, m_shadowObj)

public:
    /// Draws the tile of `cell` to fit the roofs around it.
    void Init(const Grid<bool>& roofs, CellPos cell);

private:
    void InitView();

    Array<Ref<Image>, 4> m_roofImages;                      ///< lower left, lower right, upper left, upper right
    Array<Sprite, 2> leftSprites, midSprites, righSprites;  ///< along the top edge, and elsewhere
    Ref<Object> m_shadowObj;
    bool m_top = false, m_down = false, m_right = false, m_left = false;  ///< the roof goes on there
};

}  // namespace vireo
