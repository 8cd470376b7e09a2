#pragma once

#include "engine/time/DateTime.h"

/// The app's calendar time. It follows the machine until it is set.
namespace vireo::WallClock {

DateTime Now();
/// From here on the clock moves only by `Advance` and `Set`.
void Set(DateTime moment);
/// Does nothing while the clock follows the machine.
void Advance(double seconds);
bool IsSet();

}  // namespace vireo::WallClock
