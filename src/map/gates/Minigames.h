#pragma once

namespace vireo {

/// A won level's box for the merge board, or its milk for the ice-cream board.
void SupplyMinigames();

}  // namespace vireo
