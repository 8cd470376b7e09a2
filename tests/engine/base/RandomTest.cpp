/*
 * Checks the seeded random source: its fixed stream, the bounds of its draws, and the separation
 * of decorative draws from the game's own.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/AppLocal.h"
#include "engine/base/Containers.h"

namespace vireo {
namespace {

// Recorded games depend on the stream never changing.
TEST(RandomNumbers, TheStreamIsFixed) {
    EXPECT_EQ(RandomSource(0).Next(), 0xe220a8397b1dcdaf);
}

TEST(RandomNumbers, RangesAndShufflesReachExactlyWhatTheyShould) {
    RandomSource random(5);
    std::set<int> numbers;
    std::set<List<int>> orders;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(random.Range(-1, 2));
        List<int> order{1, 2, 3};
        random.Shuffle(order);
        orders.insert(order);
    }
    // The upper bound is exclusive, so Range(-1, 2) gives -1, 0 or 1; equal bounds give the bound
    // itself.
    EXPECT_EQ(numbers, (std::set{-1, 0, 1}));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_THROW(random.Pick(List<int>()), Error);
}

TEST(RandomNumbers, DecorationLeavesTheGameAlone) {
    const AppScope app;
    Random::Seed(9);
    const float undisturbed = Random::Value();
    Random::Seed(9);
    // Were the stream shared, this first draw after the same seed would equal `undisturbed`, and
    // the next would be the second draw.
    EXPECT_NE(Decor::Value(), undisturbed);
    EXPECT_EQ(Random::Value(), undisturbed);
}

}  // namespace
}  // namespace vireo
