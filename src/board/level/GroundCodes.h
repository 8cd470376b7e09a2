#pragma once

#include <functional>

#include "board/level/MapData.h"

namespace vireo {

/// The corner code that draws nothing.
constexpr int kEmptyGroundCode = 8;

/// The outline of the cells for which `inside` holds: (width + 1) x (height + 1) corner codes, row by row from the top
/// edge. A code is 10 x orientation + tile. `inside` is asked only about cells of the board.
List<int> BuildGroundCodes(int width, int height, const std::function<bool(CellPos)>& inside);

/// The outline of a level's playable cells, as `groundData` stores it.
List<int> BuildGroundCodes(const MapData& map);

}  // namespace vireo
