#pragma once

#include "core/reward/Reward.h"

/// The order of the circle pack's steps. They come in groups of three; spending makes the chain skip groups.
namespace vireo::CicleChain {

inline constexpr int kGroupSize = 3;
/// The last group's steps stay on screen when they have been claimed.
inline constexpr int kLastGroup = 24;
inline constexpr int kSteps = 27;

/// The steps from `first` to before `end`, where the chain goes on.
struct SkipRange {
    int first, end;

    bool Contains(int step) const { return step >= first && step < end; }
};

/// By the saved buys and the spending tier, when `next` is the step to claim.
SkipRange Skipped(int next);
/// Moves the saved chain on past a claimed step; after the last it goes back two groups.
void MarkClaimed(int step);

/// Counts the buy of a paid step, which is owed from then until its rewards are granted as its result is left.
void BuyStep(int step);
/// Grants a claimed step and moves the chain past it.
void GrantStep(int step);
/// Grants the paid step that a kill kept from its result; the map's entry calls it before anything else of the chain.
void PayOwedStep();

}  // namespace vireo::CicleChain
