#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace vireo {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// Texts. A negative time reads as none.

/// "2d 4h" above a day, "3h 20m" above an hour, otherwise "41:07".
std::string FormatCountdown(int64_t seconds);
/// The same, but the hours may pass 23.
std::string FormatHoursOrMinutes(int64_t seconds);
/// "41:07"; the minutes may pass 59.
std::string FormatMinutes(int64_t seconds);
/// "01:41:07"; the hours may pass 23.
std::string FormatHours(int64_t seconds);

// Whole seconds, by the wall clock.

/// Since the zero date.
int64_t SecondsOf(DateTime moment);
/// Since midnight.
int SecondsToday();
/// Negative once `end` has passed.
int64_t SecondsUntil(DateTime end);
/// To the midnight that begins the next such day: a full week when that midnight is now.
int SecondsUntilNext(Weekday day);
/// To the start of that day of this week; 0 or less from then until the week ends. `today` may be shifted.
int SecondsUntilWeekday(Weekday day, DateTime today = DateTime::Now());
/// What remains of a period of `length` seconds; negative once it is over.
int64_t SecondsLeftOf(DateTime start, int64_t length);

}  // namespace vireo
