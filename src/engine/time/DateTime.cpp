/*
 * Converts between a tick count and calendar fields, text and Unix time. Days are shifted to the
 * Unix epoch so that std::chrono can do the calendar arithmetic, and fields become ticks again
 * through one range-checked function that the constructor and the parser share. The parser runs a
 * scanner over the text from left to right and looks at its verdict once, at the end. Zone
 * conversions ask the system for the offset at a given UTC moment; a DateTime does not record
 * whether it holds UTC or local time, so callers must keep track.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/base/Strings.h"
#include "engine/io/Reflect.h"
#include "engine/time/WallClock.h"

namespace vireo {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// From 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr DateTime kUnixEpoch = DateTime(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay);

chrono::year_month_day CalendarDay(DateTime moment) {
    return chrono::sys_days(chrono::days(moment.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Empty for a moment that the calendar lacks, such as 30 February or second 60.
std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: DaysInMonth throws for a month outside 1 to 12, so the month must be
    // tested before the day.
    const bool exists = Within(year, 1, kLastYear) && Within(month, 1, 12) &&
                        Within(day, 1, DateTime::DaysInMonth(year, month)) && Within(hour, 0, 23) &&
                        Within(minute, 0, 59) && Within(second, 0, 59);
    if (!exists) return std::nullopt;
    const chrono::sys_days date = chrono::year(year) / month / day;
    const int64_t days = date.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond);
}

/// How far local time is ahead of UTC at the given UTC moment.
TimeSpan ZoneOffset(DateTime utc) {
    const time_t seconds = (utc - kUnixEpoch).WholeSeconds();
    tm local{};
    // tm_gmtoff is in seconds, positive east of UTC. If the system cannot convert the moment,
    // local time is taken to be UTC.
    return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0);
}

/// Consumes a date's text from the left. After a mismatch `Finished` stays false.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : m_rest(text) {}

    bool Finished() const { return m_matches && m_rest.empty(); }

    bool Take(char sign) {
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(1);
        return true;
    }
    // Wants exactly `count` digits. After a mismatch the number is incomplete, and later calls
    // read no digits, so results count only once `Finished` has agreed.
    int Digits(int count) {
        int number = 0;
        for (int i = 0; i < count && m_matches; ++i) {
            m_matches = AtDigit();
            if (m_matches) number = number * 10 + TakeDigit();
        }
        return number;
    }
    int TwoDigitsAfter(char sign) {
        if (!Take(sign)) m_matches = false;
        return Digits(2);
    }
    TimeSpan Fraction() {
        int64_t ticks = 0;
        if (!Take('.')) return {};
        // The unit falls from 1'000'000 ticks to 1 and then to 0, so digits past the seventh are
        // consumed but add nothing. ".25" gives 2 * 1'000'000 + 5 * 100'000 = 2'500'000 ticks, a
        // quarter of a second.
        for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * TakeDigit();
        return TimeSpan(ticks);
    }
    // Empty when the text names no zone, which differs from the zero offset of "Z": the caller
    // converts to local time only when there is an offset.
    std::optional<TimeSpan> Offset() {
        if (Take('Z')) return TimeSpan();
        const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
        if (sign == 0) return std::nullopt;
        const int hours = Digits(2);
        // Minutes may follow with or without a colon, or be left out: "+08:00", "+0800" and "+08"
        // are all 480 minutes.
        const int minutes = Take(':') || AtDigit() ? Digits(2) : 0;
        return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }

private:
    bool AtDigit() const { return !m_rest.empty() && Within(m_rest[0], '0', '9'); }
    int TakeDigit() {
        const int digit = m_rest[0] - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    std::string_view m_rest;
    bool m_matches = true;
};

}  // namespace

constinit const Type Describe<DateTime>::kType{
    .kind = Type::Date,
    .assign = AssignAs<DateTime>,
    .parse = [](void* date, std::string_view text) { *static_cast<DateTime*>(date) = DateTime::Parse(text); },
    .print = [](const void* date) { return static_cast<const DateTime*>(date)->ToString(); }};

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto moment = Compose(year, month, day, hour, minute, second);
    if (!moment) throw Error("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second);
    *this = *moment;
}

DateTime DateTime::Now() {
    return WallClock::Now();
}

DateTime DateTime::Today() {
    return Now().Date();
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(month, 1, 12)) throw Error("there is no month {}", month);
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateScanner scanner(Trim(text));
    const int year = scanner.Digits(4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    const bool hasTime = scanner.Take(' ') || scanner.Take('T');
    const int hour = hasTime ? scanner.Digits(2) : 0;
    const int minute = hasTime ? scanner.TwoDigitsAfter(':') : 0;
    // Seconds are optional, so "2024-05-01 10:30" is read as 10:30:00.
    const int second = scanner.Take(':') ? scanner.Digits(2) : 0;
    const TimeSpan fraction = scanner.Fraction();
    const auto offset = scanner.Offset();

    const auto moment = Compose(year, month, day, hour, minute, second);
    // Digits read before a mismatch can still compose a valid moment, so both tests are needed.
    // `Finished` also refuses leftover text.
    if (!moment || !scanner.Finished()) return std::nullopt;
    // Subtracting the offset gives UTC: 10:00+08:00 is 02:00 UTC, which then becomes the machine's
    // local time.
    return offset ? (*moment + fraction - *offset).ToLocalTime() : *moment + fraction;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto moment = TryParse(text)) return *moment;
    throw Error("\"{}\" is not a date (yyyy-MM-dd HH:mm:ss)", text);
}

// Drops the fraction of a second, so parsing the result may give a slightly earlier moment.
std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t kLimit = kMaxTicks / TimeSpan::kTicksPerMillisecond;
    // Clamped before multiplying, since a huge count would overflow the ticks. The addition below
    // then stops at the calendar's ends.
    const TimeSpan sinceEpoch(std::clamp(milliseconds, -kLimit, kLimit) * TimeSpan::kTicksPerMillisecond);
    return (kUnixEpoch + sinceEpoch).ToLocalTime();
}

int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUniversalTime() - kUnixEpoch).Ticks() / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::ToLocalTime() const {
    return *this + ZoneOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the answer; a second round settles it near a change of daylight saving.
    return *this - ZoneOffset(*this - ZoneOffset(*this));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

Weekday DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, counts as a Monday. For 1970-01-01, (719'162 + 1) % 7 = 4, a Thursday.
    return static_cast<Weekday>((m_ticks / TimeSpan::kTicksPerDay + Monday) % 7);
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::WeekOfYear() const {
    // The weekday of 1 January is the number of days that week 1 lacks at its start. If it is a
    // Saturday (6), 1 January gives 6 / 7 + 1 = 1 and Sunday the 2nd gives 7 / 7 + 1 = 2.
    return (DayOfYear() - 1 + DateTime(Year(), 1, 1).DayOfWeek()) / 7 + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Months are numbered from year 0 with January as 0, and held between January of year 1 and
    // December 9999. 2024-01-31 plus one month is 24'289, hence year 2024 and month 2, where the
    // day becomes 29.
    const auto index = static_cast<int>(std::clamp(Year() * 12L + Month() - 1 + months, 12L, kLastYear * 12L + 11));
    const int year = index / 12, month = index % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

}  // namespace vireo
