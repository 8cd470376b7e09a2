#pragma once

#include "bot/Sight.h"

namespace vireo::bot {

/// A swipe, or a tap when both cells are the same.
struct Move {
    CellPos from, to;
    float worth = 0;
};

/// Every move that looks as if it would do something, the most promising first. It looks one move ahead and at no
/// cascade, as a thoughtful player would.
List<Move> RankMoves(Sight sight);

}  // namespace vireo::bot
