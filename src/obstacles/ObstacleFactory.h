#pragma once

// Makes what stands on, lies under and covers a board's cells. `GameControl::PlaceObstacles` does so for the
// level file; these are for what appears in play.

#include "board/GameControl.h"

namespace vireo {

/// A mushroom, entered in the grid.
Ref<Obstacle> CreateMogu(GameControl& board, int r, int c);
/// A floor tile of `kind` on `cell`, below the others, in place of the one that was there; a tile of that kind is
/// only given the level.
Ref<Floor> LayFloor(GameControl& board, FloorKind kind, CellPos cell, int level);
/// A popcorn bag on `cell` and on the one at `step` from it, which is to the right or below.
void CreatePopcornBag(GameControl& board, CellPos cell, CellPos step);
std::string_view PopcornBagTemplate(CellPos step);

}  // namespace vireo
