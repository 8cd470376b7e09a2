/*
 * Describes the machine the game runs on, from settings, the locale and the files of the Linux
 * kernel. Settings take precedence for the id, region, network and package name; Facts asks the
 * system directly and puts up with values it cannot read. Vibration and view requests are only
 * recorded, and a link is also shown to the player as a tip.
 */
#include "standins/platform/LocalDevice.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "engine/io/net/Crypto.h"
#include "standins/platform/StandIn.h"

namespace vireo {
namespace {

constexpr std::string_view kIdKey = "standin_device_id";
constexpr int kIdBytes = 16;
constexpr int64_t kMegabyte = 1 << 20;
constexpr const char* kUnknown = "Unknown";

/// "de_AT.UTF-8" gives "AT".
std::string LocaleRegion() {
    // LC_ALL comes first, as it does in the C library. A value such as "C" has no underscore and
    // moves on to LANG, and after that to "US".
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(name);
        const List<std::string> parts = Split(value ? value : "", '_');
        if (parts.Count() > 1 && parts[1].size() >= 2) return parts[1].substr(0, 2);
    }
    return "US";
}

std::string KernelValue(const std::string& path, const char* fallback) {
    try {
        // Trimmed, because such files usually end in a line break.
        return std::string(Trim(Files::Read(path)));
    } catch (const Error&) {
        return fallback;
    }
}

/// Decimal, or hexadecimal after "0x"; 0 when the machine does not say.
int64_t GraphicsCardNumber(const char* name) {
    // Base 0 lets strtoll go by the prefix: "0x10de" gives 4318 and "4096" gives 4096.
    return std::strtoll(KernelValue(fmt::format("/sys/class/drm/card0/device/{}", name), "0").c_str(), nullptr, 0);
}

std::string GraphicsVendor(int id) {
    const std::map<int, const char*> vendors{{0x1002, "AMD"}, {0x10de, "NVIDIA"}, {0x8086, "Intel"}};
    return vendors.contains(id) ? vendors.at(id) : kUnknown;
}

}  // namespace

// Made up, not taken from the machine: each data folder is a device of its own.
std::string LocalDevice::UniqueId() {
    // Made once and kept, so the id survives a restart: 16 random bytes become 32 hexadecimal
    // digits. It is stored even when "device.id" overrides it.
    if (!Prefs::HasKey(kIdKey)) Prefs::SetString(kIdKey, Crypto::Hex(Crypto::RandomBytes(kIdBytes)));
    return Settings::Get("device.id", Prefs::GetString(kIdKey));
}

std::string LocalDevice::Region() {
    return Settings::Get("device.region", LocaleRegion());
}

Reachability LocalDevice::InternetReachability() {
    const std::string network = Settings::Get("device.network");
    if (network == "none") return Reachability::None;
    // Any value other than "none" or "carrier" counts as a local network.
    return network == "carrier" ? Reachability::CarrierData : Reachability::LocalNetwork;
}

std::string LocalDevice::PackageName() {
    return Settings::Get("app.package", "example.vireo");
}

DeviceFacts LocalDevice::Facts() {
    // Zeroed first, so the names read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    const auto vendorId = static_cast<int>(GraphicsCardNumber("vendor"));
    // The fallbacks keep this from throwing on a machine without these files: texts become
    // "Unknown" and numbers 0. Sizes are divided down to megabytes, so 4194304 memory pages of
    // 4096 bytes give 16384.
    return {.model = KernelValue("/sys/class/dmi/id/product_name", kUnknown),
            .name = system.nodename,
            .type = "Desktop",
            .copyTextureSupport = "None",
            .graphicsId = static_cast<int>(GraphicsCardNumber("device")),
            .graphicsName = KernelValue("/sys/class/graphics/fb0/name", kUnknown),
            .graphicsApi = "OpenGL",
            .graphicsVendor = GraphicsVendor(vendorId),
            .graphicsVendorId = vendorId,
            .graphicsVersion = kUnknown,
            .graphicsMegabytes = static_cast<int>(GraphicsCardNumber("mem_info_vram_total") / kMegabyte),
            .threadedRendering = false,
            .renderTargets = 1,
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
            .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine)};
}

void LocalDevice::Vibrate(int64_t milliseconds) {
    StandIn::Record(fmt::format("device.vibrate {}", milliseconds));
}

void LocalDevice::OpenUrl(std::string_view url) {
    StandIn::Record(fmt::format("device.open {}", url));
    // Before the interface has its root there is nowhere to show the tip, and the request is only
    // recorded.
    if (Global().UIRoot2) Utils::ShowGuideTip(fmt::format("Please visit\n{}", url));
}

void LocalDevice::StartViewIntent(std::string_view uri) {
    StandIn::Record(fmt::format("device.view {}", uri));
}

}  // namespace vireo
