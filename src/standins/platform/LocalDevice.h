#pragma once

#include "platform/services/Device.h"

namespace vireo {

/// A desktop in place of a phone. It opens no other program: a web address is shown to the player instead.
/// Settings: "device.id", "device.region", and "device.network" ("wifi", "carrier" or "none").
class LocalDevice : public Device {
public:
    std::string UniqueId() override;
    std::string Region() override;
    Reachability InternetReachability() override;
    std::string PackageName() override;
    DeviceFacts Facts() override;

    void Vibrate(int64_t milliseconds) override;
    void OpenUrl(std::string_view url) override;
    void StartViewIntent(std::string_view uri) override;
};

}  // namespace vireo
