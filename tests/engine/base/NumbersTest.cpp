/*
 * Holds the build's float arithmetic and the engine's number helpers to exact results. The first
 * test probes the compiler and processor directly and calls no engine code. The others run small
 * tables of input and expected output through the counting, rounding, grouping and parsing
 * functions, and share no state.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace vireo {
namespace {

// Saves and recorded games hold 32-bit floats; wider sums in between would change where a piece lands.
TEST(Numbers, FloatsStayIeeeAndUnshortened) {
    static_assert(FLT_EVAL_METHOD == 0);
    static_assert(std::numeric_limits<float>::is_iec559);
    volatile float zero = 0, big = 16777216.f;  // volatile, or the compiler folds what is tested
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_TRUE(std::isinf(1 / zero));
    // 16777216 is 2^24, where neighbouring floats lie 2 apart: adding 1 is a tie that rounds back
    // to 2^24, while a wider sum would hold 16777217.
    EXPECT_EQ(big + 1.f, big);
    // No fused multiply-add: the product is rounded before the sum.
    volatile float a = 1 + FLT_EPSILON, b = 1 - FLT_EPSILON, c = -1;
    // The exact product is 1 - FLT_EPSILON², which rounds to 1 and gives 0; a fused step would
    // leave -FLT_EPSILON².
    EXPECT_EQ(a * b + c, 0.f);
}

TEST(Numbers, ACountTakesTheSingularForOneAlone) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 Levels"}, {1, "1 Level"}, {2, "2 Levels"}, {-1, "-1 Levels"}, {3000, "3,000 Levels"}};
    for (const auto& [count, shown] : cases) EXPECT_EQ(Counted(count, "Level", "Levels"), shown);
}

TEST(Numbers, ShownNumbersRoundHalfToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2}, {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.51, 3}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, CountsAreGroupedByThousands) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1002, "1,002"},
        {25000, "25,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-999, "-999"},
        {-1500, "-1,500"},
        {-100000, "-100,000"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
    // The lowest int64_t has no positive counterpart, so negating it before grouping the digits
    // would overflow.
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatCount(number), text) << number;
    EXPECT_EQ(FormatProgress(1050, 3000), "1,050/3,000");
}

TEST(Numbers, ParsingTakesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" -42 "), -42);
    EXPECT_EQ(ParseLong("5000000000"), 5'000'000'000);
    EXPECT_FLOAT_EQ(ParseFloat("0.7"), 0.7f);
    EXPECT_EQ(TryParseInt("7x"), std::nullopt);
    // 3000000000 is all digits but exceeds a 32-bit int, whose top is 2147483647, and has to be
    // refused, not wrapped.
    for (const char* text : {"", " ", "12abc", "1 2", "0x10", "3000000000", "--1"}) {
        EXPECT_THROW(ParseInt(text), Error) << '"' << text << '"';
    }
    for (const char* text : {"", "1.5.2", "abc", "1e"}) EXPECT_THROW(ParseFloat(text), Error) << '"' << text << '"';
}

}  // namespace
}  // namespace vireo
