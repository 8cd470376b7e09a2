/*
 * Serves calendar time from a supplied moment once one is stored, and from the system clock until
 * then. The presence of that stored record is itself the flag, so nothing here hands the clock
 * back to the machine.
 */
#include "engine/time/WallClock.h"

#include <chrono>

#include "engine/base/AppLocal.h"

namespace vireo::WallClock {
namespace {

struct SuppliedTime {
    DateTime moment;
};

DateTime MachineTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace

DateTime Now() {
    return IsSet() ? AppLocal<SuppliedTime>().moment : MachineTime();
}

void Set(DateTime moment) {
    AppLocal<SuppliedTime>().moment = moment;
}

void Advance(double seconds) {
    if (IsSet()) Set(Now().AddSeconds(seconds));
}

bool IsSet() {
    return ExistingAppLocal<SuppliedTime>() != nullptr;
}

}  // namespace vireo::WallClock
