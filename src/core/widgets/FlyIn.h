#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Icons that pop up around one point and fly in an arc to another, one after the other.
struct Flight {
    std::string sprite{};
    /// In world units.
    Vec2 from{}, to{};
    int count = 1;
    float size = 80;
    /// How far from `from` they scatter first, in canvas units.
    float spread = 0;
    /// From one take-off to the next, and from take-off to landing.
    float gap = 0.06f, seconds = 0.6f;
    /// Played at each landing.
    std::string sound{};
    /// Run even when the parent has gone meanwhile, for as long as the scene lasts: capture handles, not `this`.
    Action onEach{}, onDone{};
};

void FlyIcons(const Ref<Object>& parent, const Flight& flight);

/// A handful of coins, more for a larger amount, with their sounds. It grants nothing.
void FlyCoins(const Ref<Object>& parent, Vec2 from, Vec2 to, int amount, Action onDone = {});

}  // namespace vireo
