#pragma once

#include <compare>
#include <cstdint>

namespace vireo {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    static constexpr TimeSpan FromSeconds(double seconds) { return Nearest(seconds * kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Nearest(minutes * kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return Nearest(hours * kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return Nearest(days * kTicksPerDay); }

    constexpr int64_t Ticks() const { return m_ticks; }

    /// The parts of "days hours:minutes:seconds"; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
    /// Rounded toward zero. The time since the zero date does not fit an int.
    constexpr int64_t WholeSeconds() const { return m_ticks / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Saturates beyond the calendar's length, so that adding the result to a date cannot overflow.
    static constexpr TimeSpan Nearest(double ticks) {
        constexpr double kLimit = 4e18;
        const double bounded = ticks < kLimit ? (ticks > -kLimit ? ticks : -kLimit) : kLimit;
        return TimeSpan(static_cast<int64_t>(bounded < 0 ? bounded - 0.5 : bounded + 0.5));
    }
    constexpr double In(int64_t unit) const { return static_cast<double>(m_ticks) / static_cast<double>(unit); }

    int64_t m_ticks = 0;
};

}  // namespace vireo
