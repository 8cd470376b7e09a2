#include "board/level/GroundCodes.h"

namespace vireo {
namespace {

/// By the cells around a corner that are inside. Cells alternate between two shades, so there is one code for corners
/// whose column plus row is even and one for the others.
constexpr int kCornerCodes[16][2] = {
    {8, 8},    // none
    {40, 42},  // upper left
    {32, 30},  // upper right
    {27, 37},  // upper left, upper right
    {2, 0},    // lower left
    {47, 57},  // upper left, lower left
    {23, 24},  // upper right, lower left
    {35, 36},  // upper left, upper right, lower left
    {10, 12},  // lower right
    {4, 3},    // upper left, lower right
    {77, 67},  // upper right, lower right
    {26, 25},  // upper left, upper right, lower right
    {17, 7},   // lower left, lower right
    {16, 15},  // upper left, lower left, lower right
    {5, 6},    // upper right, lower left, lower right
    {11, 1},   // upper left, upper right, lower left, lower right
};

}  // namespace

List<int> BuildGroundCodes(int width, int height, const std::function<bool(CellPos)>& inside) {
    const auto bit = [&](int x, int rowFromTop) {
        const bool onBoard = x >= 0 && x < width && rowFromTop >= 0 && rowFromTop < height;
        return onBoard && inside({x, height - 1 - rowFromTop}) ? 1 : 0;
    };
    List<int> codes;
    for (int row = 0; row <= height; ++row) {
        for (int x = 0; x <= width; ++x) {
            const int around = bit(x - 1, row - 1) | bit(x, row - 1) << 1 | bit(x - 1, row) << 2 | bit(x, row) << 3;
            codes.push_back(kCornerCodes[around][(x + row) % 2]);
        }
    }
    return codes;
}

List<int> BuildGroundCodes(const MapData& map) {
    return BuildGroundCodes(map.width, map.height, [&](CellPos cell) { return map.IsPlayable(cell); });
}

}  // namespace vireo
