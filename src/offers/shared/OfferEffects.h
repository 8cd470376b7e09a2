#pragma once

#include "core/reward/Reward.h"
#include "engine/scene/Component.h"

namespace vireo {

/// A self-removing effect over everything, where `place` is.
void ShowBurstAt(std::string_view effect, const Ref<Object>& place);
/// A lock that springs open under `parent`, where `lock` is, with its sound.
void ShowUnlocking(const Ref<Object>& lock, const Ref<Object>& parent);

/// A reward that has just been granted pops up, drifts upwards and fades.
struct RisingReward {
    RewardStep step;
    Vec2 from;      ///< in world units
    Vec2 offset{};  ///< from there, in canvas units
    float scale = 1;
    float rise = 100;

    void Play() const;
};

}  // namespace vireo
