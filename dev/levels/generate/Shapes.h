#pragma once

#include "engine/base/Random.h"
#include "levels/LevelDraft.h"

namespace vireo::levels {

/// An empty board, in one piece and with room for a line of three through every cell. Most are mirror-symmetric.
/// With `unbrokenColumns` no column has a hole in it.
Picture DrawShape(RandomSource& random, bool unbrokenColumns);

}  // namespace vireo::levels
