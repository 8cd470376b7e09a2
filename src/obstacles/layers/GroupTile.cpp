/*
 * Picks a tile's picture by asking which neighbours share its group number.
 */
#include "obstacles/layers/GroupTile.h"

#include "engine/base/Random.h"

namespace vireo {
namespace {

// Same order as `m_corners`.
constexpr Array<CellPos, 4> kDiagonals{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

/// One of its cracks, or none, with equal chance.
class RandomIceCrack : public Component {
    COMPONENT(RandomIceCrack, Component, sprites)

    void Start() override {
        // With three cracks the draw is 0 to 3, and 3 means none.
        const int choice = Decor::Range(0, sprites.Count() + 1);
        if (choice == sprites.Count()) return SetActive(false);
        GetComponent<Image>()->SetSprite(sprites[choice]);
    }

    List<Sprite> sprites;
};
DEFINE_COMPONENT(RandomIceCrack)

DEFINE_COMPONENT(GroupTile)

void GroupTile::Init(const Grid<int>& groups, CellPos cell) {
    // A step off the grid counts as not joined, since Contains is asked before the lookup.
    const auto joins = [&](CellPos step) {
        const auto [x, y] = cell + step;
        return groups.Contains(x, y) && groups[x][y] == groups[cell.x][cell.y];
    };
    // One digit per side: joined below and to the right alone, the name ends in 1001.
    GetComponent<Image>()->SetSprite(fmt::format("{}{:d}{:d}{:d}{:d}", m_tiles, joins(kStepDown), joins(kStepLeft),
                                                 joins(kStepUp), joins(kStepRight)));
    // An inner corner shows where both sides join but the diagonal between them does not.
    for (int i = 0; i < kDiagonals.Count(); ++i) {
        const CellPos diagonal = kDiagonals[i];
        m_corners[i]->SetActive(joins({diagonal.x, 0}) && joins({0, diagonal.y}) && !joins(diagonal));
    }
}

}  // namespace vireo
