/*
 * Formats durations and measures them against the local clock. The formatters hand smaller values
 * down, from days to hours to minutes, and only the last step raises a negative time to zero.
 */
#include "core/base/Countdown.h"

#include <fmt/core.h>

#include <algorithm>

namespace vireo {

std::string FormatCountdown(int64_t seconds) {
    // Strictly above: exactly 86400 falls through and reads "24h 0m", just as 3600 reads "60:00"
    // one step down.
    if (seconds > kSecondsPerDay)
        return fmt::format("{}d {}h", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
    return FormatHoursOrMinutes(seconds);
}

std::string FormatHoursOrMinutes(int64_t seconds) {
    if (seconds > kSecondsPerHour)
        return fmt::format("{}h {}m", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute);
    return FormatMinutes(seconds);
}

std::string FormatMinutes(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string FormatHours(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 6067 gives 1 hour and a rest of 2467, which FormatMinutes turns into "41:07".
    return fmt::format("{:02}:{}", seconds / kSecondsPerHour, FormatMinutes(seconds % kSecondsPerHour));
}

int64_t SecondsOf(DateTime moment) {
    return moment.Ticks() / TimeSpan::kTicksPerSecond;
}

int SecondsToday() {
    return static_cast<int>(DateTime::Now().TimeOfDay().WholeSeconds());
}

int64_t SecondsUntil(DateTime end) {
    // Each moment is cut to whole seconds before subtracting, so from 10.9 to 12.1 counts as 2.
    return SecondsOf(end) - SecondsOf(DateTime::Now());
}

int SecondsUntilNext(Weekday day) {
    const DateTime today = DateTime::Today();
    // Adding 6 keeps the remainder from going negative, and the final 1 moves the range to 1 to 7:
    // the same weekday gives 7, tomorrow 1, yesterday 6.
    const int days = (day - today.DayOfWeek() + 6) % 7 + 1;
    return static_cast<int>(SecondsUntil(today.AddDays(days)));
}

int SecondsUntilWeekday(Weekday day, DateTime today) {
    return (day - today.DayOfWeek()) * kSecondsPerDay - SecondsToday();
}

int64_t SecondsLeftOf(DateTime start, int64_t length) {
    return length - (DateTime::Now() - start).WholeSeconds();
}

}  // namespace vireo
