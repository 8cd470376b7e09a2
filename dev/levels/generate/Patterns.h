#pragma once

#include <span>

namespace vireo::levels {

/// How far the `index`th of `count` lies from the middle one, or from the nearer of the middle two.
constexpr int FromMiddle(int index, int count) {
    return (2 * index >= count ? 2 * index - count + 1 : count - 1 - 2 * index) / 2;
}

/// Where a cell lies, in terms that are the same for its mirror image.
struct Spot {
    int side;    ///< Columns from the nearer side.
    int across;  ///< Columns from the middle.
    int y;       ///< Rows from the bottom of the board.
    int along;   ///< Rows from half height.
    int end;     ///< Rows from the nearer of top and bottom.
    int depth;   ///< Cells above the bottom of its own column.
    int rim;     ///< Cells from the board's outline.
    int apart;   ///< Cells from the nearest block, diagonals included.
};

/// A figure that grows with `size`, from 1 to `kLargestPattern`.
struct Pattern {
    bool (*holds)(const Spot& spot, int size);
    bool standing;  ///< Suits things that fill their cells, not only floors.
    int weight;
};
constexpr int kLargestPattern = 5;

std::span<const Pattern> AllPatterns();

}  // namespace vireo::levels
