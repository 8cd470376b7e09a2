#pragma once

#include "offers/PackData.h"

/// The rules of Zar Iziza, the weekly pack that pays coins for won levels.
namespace vireo::BigCatch {

inline constexpr const char* kSource = "big_catch";
inline constexpr int kFirstLevel = 10;
inline constexpr int kTiers = 4;

struct Milestone {
    int wins;
    Array<int, kTiers> coins;
};

inline constexpr Array<Milestone, 10> kMilestones{{
    {1, {50, 100, 300, 500}},
    {2, {150, 150, 400, 800}},
    {3, {200, 200, 500, 1000}},
    {5, {250, 300, 600, 1200}},
    {8, {300, 400, 800, 1500}},
    {15, {350, 550, 1200, 1800}},
    {20, {400, 800, 1500, 2000}},
    {30, {800, 1000, 2000, 2200}},
    {50, {1000, 2000, 2200, 2500}},
    {100, {1500, 2500, 2500, 3000}},
}};

/// The tier on offer, or the one that was when this cycle's pack was bought.
int Tier(const PackData& data);
bool IsMilestone(int wins);
bool IsClaimed(const PackData& data, int wins);
/// Reached and not claimed, whether or not the pack has been bought.
List<Milestone> Unclaimed(const PackData& data);

}  // namespace vireo::BigCatch
