/*
 * Lays the floor tiles under the playable cells and makes goal pieces in a colour drawn by
 * GetBoxType2.
 */
#include "board/GameControl.h"
#include "board/pieces/Element.h"

namespace vireo {

void GameControl::PlaceObstacles(const MapData& map) {
    for (const auto [r, c] : Cells()) {
        if (!map.IsPlayable({r, c})) continue;
        const auto tile = CreateObject("cell", m_floorRoot)->AddComponent<Image>();
        // Neighbours differ in parity: cell 2, 3 sums to 5 and gets cell_a, cell 2, 4 gets cell_b.
        tile->SetSprite((r + c) % 2 ? "board/cell_a" : "board/cell_b");
        tile->SetNativeSize();
        tile->SetLocalPosition(GetPoint(r, c));
    }
}

Ref<Element> GameControl::CreateGoalPiece(const ObjElement& entry) {
    return CreateElement(entry.x, entry.y, GetBoxType2());
}

}  // namespace vireo
