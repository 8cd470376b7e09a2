#pragma once

#include "map/scene/Owed.h"

namespace vireo {

/// Lives that are on their way to the bar: one, or for any other number a full refill.
Debt OweLives(int lives);
/// Adds them now. Whoever is about to sell lives calls it first, so that none are paid for twice.
void LandOwedLives();

}  // namespace vireo
