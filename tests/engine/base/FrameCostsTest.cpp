/*
 * Measures nested stages with known amounts of work and checks what the recorder charges to each.
 * A CostStage covers the scope it lives in, and time spent in an inner stage is not charged to the
 * outer one as well.
 */
#include "engine/base/FrameCosts.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/AppLocal.h"

namespace vireo {
namespace {

// Spins on the thread's processor time, as a sleep would use almost none and so cost nothing.
void SpendMs(double ms) {
    const double end = ThreadCpuMs() + ms;
    while (ThreadCpuMs() < end) {
    }
}

// The result points into the given vector and is valid only as long as that is; null means the
// stage was not recorded.
const FrameCosts::Cost* Find(const std::vector<FrameCosts::Cost>& costs, std::string_view stage) {
    const auto found = std::ranges::find(costs, stage, &FrameCosts::Cost::stage);
    return found == costs.end() ? nullptr : &*found;
}

TEST(FrameCosts, CountEachStageWithoutTheStagesInsideItAndOnlyOnTheRecordingThread) {
    const AppScope scope;
    { const CostStage early("early"); }
    FrameCosts::Record();
    EXPECT_TRUE(FrameCosts::Costliest().empty());
    {
        const CostStage outer("outer");
        for (int i = 0; i < 2; ++i) {
            const CostStage inner("Start", "Inner");
            SpendMs(3);
        }
        // Joined at once, so this stage runs while recording is on and is left out only because of
        // its thread.
        std::thread([] { const CostStage elsewhere("elsewhere"); }).join();
    }
    const auto costs = FrameCosts::Costliest();
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].stage, "Start Inner");
    EXPECT_EQ(costs[0].times, 2);
    // Two rounds of at least 3 ms each.
    EXPECT_GE(costs[0].ms, 6);
    ASSERT_TRUE(Find(costs, "outer"));
    // The outer stage lasted over 6 ms in all, so less than 3 shows that the inner time was taken
    // off.
    EXPECT_LT(Find(costs, "outer")->ms, 3);
    EXPECT_FALSE(Find(costs, "early") || Find(costs, "elsewhere"));
    EXPECT_EQ(FrameCosts::Describe(costs, 1), fmt::format("Start Inner {:.1f} (2×)", costs[0].ms));

    FrameCosts::NewFrame();
    EXPECT_TRUE(FrameCosts::Costliest().empty());
}

}  // namespace
}  // namespace vireo
