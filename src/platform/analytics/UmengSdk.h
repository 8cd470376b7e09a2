#pragma once

#include <map>
#include <string>

#include "core/base/Singleton.h"

namespace vireo {

/// A third analytics facade with no service behind it: its events go nowhere.
class UmengSdk : public BaseSingelton<UmengSdk> {
public:
    using Parameters = std::map<std::string, std::string>;

    bool hasInit = false;

    static void Init() { Instance().hasInit = true; }
    static void Event(std::string_view /*eventName*/, const Parameters& /*dict*/ = {}) { Init(); }
    /// Also notes the player's first video.
    static void EventSdk(std::string_view eventName, const std::string& paramName, int paramValues);

    /// Shows the game's page in the store.
    static void openAPPinMarket();
};

}  // namespace vireo
