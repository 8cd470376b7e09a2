#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace vireo {

/// What `DateTime::DayOfWeek` returns; a plain enumeration, because schedules count with it.
enum Weekday : int { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Local wall time in ticks of 100 ns since 0001-01-01, the zero date, which is also the default.
/// Arithmetic stops at the ends of the calendar (years 1 and 9999).
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : m_ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
    /// Throws when the calendar has no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// By the app's wall clock.
    static DateTime Now();
    static DateTime Today();
    static int DaysInMonth(int year, int month);

    /// Reads "yyyy-MM-dd", with " HH:mm:ss" or "THH:mm:ss" and a fraction if present. A text that ends in "Z" or an
    /// offset such as "+08:00" is converted to local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    /// "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixMilliseconds() const;
    /// Takes this reading as UTC and gives the machine's local one, and the reverse.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    constexpr int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;
    /// Weeks start on Sunday and week 1 holds 1 January, so the result is 1 to 54.
    int WeekOfYear() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_ticks = 0;
};

}  // namespace vireo
