#pragma once

#include <cstdint>
#include <string>

namespace vireo::social {

/// Local time in seconds from 1970, or a span of it.
using Seconds = int64_t;

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
/// The 100 ns ticks of a second, in which the system's clock and a supplied one count.
inline constexpr int64_t kTicksPerSecond = 10'000'000;

/// The system's local time in 100 ns ticks from year 1.
int64_t SystemTicks();
Seconds TicksToSeconds(int64_t ticks);
/// "yyyy-MM-dd HH:mm:ss": of fixed width, because the client orders times by comparing their texts.
std::string FormatTime(Seconds time);

}  // namespace vireo::social
