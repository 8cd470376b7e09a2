#pragma once

#include "core/base/Singleton.h"

namespace vireo {

/// Finds out once whether the player is in a listed country.
class IPUtils : public BaseSingelton<IPUtils> {
public:
    static bool IsCountryKnown();
    /// Asks the service, and then runs `action`, answered or not. An answer that names no country throws instead.
    static Routine GetWANIpStr(Action action);
    /// Takes the service's answer: both its country and the device's region must be listed.
    static void StoreAnswer(std::string_view body);
    /// Goes by the device's region alone.
    static void GetWANIpStr2(const Action& action);
};

}  // namespace vireo
