#include "standins/social/ServerTime.h"

#include <fmt/core.h>

#include <ctime>

namespace vireo::social {
namespace {

constexpr Seconds kYearOneTo1970 = 62'135'596'800;

}  // namespace

int64_t SystemTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (now + local.tm_gmtoff + kYearOneTo1970) * kTicksPerSecond;
}

Seconds TicksToSeconds(int64_t ticks) {
    return ticks / kTicksPerSecond - kYearOneTo1970;
}

std::string FormatTime(Seconds time) {
    const std::time_t alreadyLocal = time;
    std::tm date{};
    gmtime_r(&alreadyLocal, &date);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                       date.tm_hour, date.tm_min, date.tm_sec);
}

}  // namespace vireo::social
