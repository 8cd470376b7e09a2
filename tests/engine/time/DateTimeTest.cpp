/*
 * Checks DateTime against known calendar facts, at the ends of its range from year 1 to year 9999,
 * in its arithmetic and in the text that it parses. The last test checks that a clock set by hand
 * lasts no longer than the app scope in which it was set.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/base/AppLocal.h"
#include "engine/base/Error.h"
#include "engine/time/WallClock.h"

namespace vireo {
namespace {

// Weeks begin on Sunday, and week 1 is the one that holds January 1, however short. 2028 is a leap
// year that starts on a Saturday, so its first week is one day long and its day 366, a Sunday,
// opens week 54.
TEST(Calendar, CountsDaysAndWeeks) {
    const struct {
        const char* text;
        Weekday weekday;
        int dayOfYear, week;
    } cases[] = {
        {"0001-01-01 00:00:00", Monday, 1, 1},    {"2026-01-03 23:59:59", Saturday, 3, 1},
        {"2026-01-04 00:00:00", Sunday, 4, 2},    {"2023-01-01 05:22:17", Sunday, 1, 1},
        {"2024-02-29 12:00:00", Thursday, 60, 9}, {"2028-12-31 08:00:00", Sunday, 366, 54},
        {"9999-12-31 23:59:59", Friday, 365, 53},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const DateTime date = DateTime::Parse(expected.text);
        EXPECT_EQ(date.ToString(), expected.text);
        EXPECT_EQ(date.DayOfWeek(), expected.weekday);
        EXPECT_EQ(date.DayOfYear(), expected.dayOfYear);
        EXPECT_EQ(date.WeekOfYear(), expected.week);
    }
}

TEST(Calendar, ArithmeticSpansTheWholeRange) {
    EXPECT_EQ((DateTime(1970, 1, 1) - DateTime()).WholeSeconds(), 62'135'596'800);
    // Adding past either end of the range stops at that end, while building a date that does not
    // exist throws.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e30).Year(), 9999);
    // February 2100 has no day 31, nor a day 29, as 2100 is not a leap year. The day drops to 28
    // and the hour is kept.
    EXPECT_EQ(DateTime(2099, 12, 31, 7).AddMonths(2), DateTime(2100, 2, 28, 7));
    EXPECT_EQ(DateTime(2026, 3, 1, 5).AddHours(-5.5).Date(), DateTime(2026, 2, 28));
    EXPECT_THROW(DateTime(2026, 2, 29), Error);
}

TEST(Calendar, ParsesIsoFormsAndNothingElse) {
    const DateTime utc = DateTime::Parse("2026-03-04T10:20:30.25Z");
    EXPECT_EQ(utc.ToUnixMilliseconds(), 1'772'619'630'250);
    EXPECT_EQ(DateTime::Parse("2026-03-04T18:20:30.250+08:00"), utc);
    // 06:50 at three and a half hours behind UTC is 10:20 UTC. The last digit is finer than a
    // DateTime keeps.
    EXPECT_EQ(DateTime::Parse("2026-03-04T06:50:30.250000001-0330"), utc);
    EXPECT_EQ(DateTime::Parse(" 2026-03-04 "), DateTime(2026, 3, 4));
    for (const char* text : {"", "soon", "2026-13-01", "2026-02-30", "2026-03-04 24:00:00", "2026-03-04 10",
                             "0000-01-01", "2026-03-04 10:20:30 PM", "3/4/2026"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(WallClockTest, ASetClockMovesOnlyWhenToldAndEndsWithItsApp) {
    {
        const AppScope app;
        WallClock::Set({2001, 12, 31, 23, 59, 59});
        EXPECT_EQ(DateTime::Today(), DateTime(2001, 12, 31));
        WallClock::Advance(1);
        // Exact equality holds because the set clock stands still between calls.
        EXPECT_EQ(DateTime::Now(), DateTime(2002, 1, 1));
    }
    const AppScope next;
    // Had the set clock outlived its scope, the year would still be 2002.
    EXPECT_GT(DateTime::Now().Year(), 2002);
}

}  // namespace
}  // namespace vireo
