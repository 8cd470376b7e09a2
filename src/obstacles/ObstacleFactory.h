#pragma once

// Makes what stands on, lies under and covers a board's cells. `GameControl::PlaceObstacles` does so for the
// level file; these are for what appears in play.

#include "board/GameControl.h"

namespace vireo {

/// A mushroom, entered in the grid.
Ref<Obstacle> CreateMogu(GameControl& board, int r, int c);
/// A popcorn bag on `cell` and on the one at `step` from it, which is to the right or below.
void CreatePopcornBag(GameControl& board, CellPos cell, CellPos step);
std::string_view PopcornBagTemplate(CellPos step);

}  // namespace vireo
