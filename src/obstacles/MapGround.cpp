/*
 * Draws the outline of a region from corner codes, whose tens digit picks a mirror and turn and
 * whose units digit picks a sprite. Tiles are kept between calls of the same size and only change
 * their code.
 */
#include "obstacles/MapGround.h"

#include "board/level/GroundCodes.h"

namespace vireo {
namespace {

/// The mirror acts before the turn.
struct Orientation {
    float scaleX, scaleY, degrees;
};
constexpr Array<Orientation, 8> kOrientations{
    {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 1, -90}, {-1, 1, -90}, {-1, 1, 90}, {1, 1, 90}}};

}  // namespace

DEFINE_COMPONENT(Ground)
DEFINE_COMPONENT(MapGround)

void Ground::Init(int code) {
    if (code == type) return;
    type = code;
    // Code 42 takes orientation 4, a turn of -90 degrees, and sprite 2. Tens beyond the table fall
    // back to the plain orientation.
    const Orientation& orientation = kOrientations[code / 10 < kOrientations.Count() ? code / 10 : 0];
    GetComponent<Image>()->SetSprite(groundSps[code % 10]);
    SetScale({orientation.scaleX, orientation.scaleY});
    SetRotation(orientation.degrees);
    SetActive(code != kEmptyGroundCode);
}

void MapGround::setData(int w, int h, const List<int>& list) {
    if (m_grassList.Width() != w + 1 || m_grassList.Height() != h + 1) {
        for (const Ref<Object>& tile : Children()) {
            // The template must outlive the rebuild, since new tiles are cloned from it.
            if (tile != Ref<Object>(m_ground)) tile->Destroy();
        }
        m_grassList = {w + 1, h + 1};
    }
    for (const auto [column, row] : CellRange(w + 1, h + 1)) {
        const int code = list[column + (w + 1) * row];
        Ref<Ground>& tile = m_grassList[column][row];
        // A corner that already has a tile goes on to `Init`, which hides it.
        if (!tile && code == kEmptyGroundCode) continue;
        if (!tile) {
            tile = Clone<Ground>(m_ground, this);
            // Centres the outline on this object: with w = 4, column 0 lies two cells to the left
            // and column 4 two to the right.
            tile->SetLocalPosition(Vec2(column - w * 0.5f, h * 0.5f - row) * kCellSize);
        }
        tile->Init(code);
    }
}

void MapGround::JihuoBorad(const Grid<bool>& BoradData) {
    const int w = BoradData.Width(), h = BoradData.Height();
    setData(w, h, BuildGroundCodes(w, h, [&](CellPos cell) { return BoradData[cell.x][cell.y]; }));
}

}  // namespace vireo
