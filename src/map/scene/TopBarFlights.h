#pragma once

#include "engine/anim/Tween.h"

// Coins and hearts on their way to a bar. They grant nothing; targets are world positions.

namespace vireo {

/// One coin, which appears at `start` in `parent` after `delay`. It bursts on arrival when asked to.
Tween FlyOneCoin(const Ref<Object>& parent, Vec2 start, Vec2 target, float delay, bool burst);
/// A heart that shows `lives`, which have been given and held in `Unshown` by whoever gave them: it releases them as it
/// lands, and the lives bar shows them then.
void FlyHeart(int lives, Vec2 target);
/// A heart that shows a time of unlimited lives, which the bar shows in the same way.
void FlyUnlimitedHeart(int minutes, Vec2 target);

}  // namespace vireo
