#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vireo {

enum class Reachability { None, CarrierData, LocalNetwork };

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string type;  ///< "Handheld", "Console", "Desktop" or "Unknown"
    std::string copyTextureSupport;
    int graphicsId = 0;
    std::string graphicsName;
    std::string graphicsApi;
    std::string graphicsVendor;
    int graphicsVendorId = 0;
    std::string graphicsVersion;
    int graphicsMegabytes = 0;
    bool threadedRendering = false;
    int renderTargets = 0;
    int memoryMegabytes = 0;
    std::string operatingSystem;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The same at every launch.
    virtual std::string UniqueId() = 0;
    /// Two letters, such as "US".
    virtual std::string Region() = 0;
    virtual Reachability InternetReachability() = 0;
    virtual std::string PackageName() = 0;
    virtual DeviceFacts Facts() = 0;

    virtual void Vibrate(int64_t milliseconds) = 0;
    /// In the browser.
    virtual void OpenUrl(std::string_view url) = 0;
    /// Asks the system to view an address that another app handles, such as the store's.
    virtual void StartViewIntent(std::string_view uri) = 0;
};

}  // namespace vireo
