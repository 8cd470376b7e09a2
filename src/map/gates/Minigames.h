#pragma once

namespace vireo {

/// A won level brings a box to the merge board, while it is open, and this much milk to the ice-cream board.
int MilkOfTheLevel();
/// Into the ice-cream board, while it is open, and saved.
void SupplyMilk(int milk);

}  // namespace vireo
