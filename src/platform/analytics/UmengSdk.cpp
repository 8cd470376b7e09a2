/*
 * Passes events on, repeats the player's first video event under a name of its own, and opens the
 * store page through the device.
 */
#include "platform/analytics/UmengSdk.h"

#include "engine/io/Prefs.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace vireo {

void UmengSdk::EventSdk(std::string_view eventName, const std::string& paramName, int paramValues) {
    constexpr std::string_view kFirstVideoKey = "player_frist_video";
    const Parameters parameters{{paramName, std::to_string(paramValues)}};
    Event(eventName, parameters);
    if (eventName.find("video") == eventName.npos || Prefs::GetInt(kFirstVideoKey) != 0) return;
    // The flag is stored in the prefs, so later video events, even after a restart, return above.
    Prefs::SetInt(kFirstVideoKey, 1);
    Event(kFirstVideoKey, parameters);
}

void UmengSdk::openAPPinMarket() {
    Device& device = Service<Device>();
    device.StartViewIntent("market://details?id=" + device.PackageName());
}

}  // namespace vireo
