#pragma once

namespace vireo {

/// How much the refill helps this player, in percent: the tuned share, or `unsetPercent` while there is none, raised
/// by losses and lowered by a full win streak, the super ball and a hard level.
int DifficultyShare(int unsetPercent, bool isHardLevel);

}  // namespace vireo
