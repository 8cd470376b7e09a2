/*
 * Notes on which sides of a cell the roof goes on, then dresses four quarter pictures to suit.
 */
#include "obstacles/layers/RoofItem.h"

namespace vireo {

DEFINE_COMPONENT(RoofItem)

void RoofItem::Init(const Grid<bool>& roofs, CellPos cell) {
    const auto goesOn = [&](CellPos step) {
        const auto [x, y] = cell + step;
        return roofs.Contains(x, y) && roofs[x][y];
    };
    m_top = goesOn(kStepUp);
    m_down = goesOn(kStepDown);
    m_right = goesOn(kStepRight);
    m_left = goesOn(kStepLeft);
    InitView();
}

void RoofItem::InitView() {
    const auto& left = m_left ? midSprites : leftSprites;
    const auto& right = m_right ? midSprites : righSprites;
    // Sprite 0 is the top edge; the lower quarters lie below it and take 1 whatever the cell above
    // holds.
    const int upper = m_top ? 1 : 0;
    m_roofImages[0]->SetSprite(left[1]);
    m_roofImages[1]->SetSprite(right[1]);
    m_roofImages[2]->SetSprite(left[upper]);
    m_roofImages[3]->SetSprite(right[upper]);
    m_shadowObj->SetActive(!m_down);
}

}  // namespace vireo
