/*
 * Marks listed devices as test devices and lets ten taps turn debug mode on there. The first
 * component stores its answer in Global().isTestDevice at start; the second reads that flag at
 * each tap, so the two need no link to each other.
 */
#include "tools/TestDevice.h"

#include "core/Core.h"
#include "engine/base/Version.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace vireo {

DEFINE_COMPONENT(TestDiviceCtls)
DEFINE_COMPONENT(TestDiviceOpenCtls)

void TestDiviceCtls::Start() {
    versionText->SetText(fmt::format("Version: {}", GameVersion()));
    Log::Info("【device id】: {}", Service<Device>().UniqueId());
    // The list must be read first: IsTestDevice looks only at what is already in device.
    ReadJson();
    Global().isTestDevice = IsTestDevice();
}

void TestDiviceCtls::ReadJson() {
    constexpr std::string_view kList = "test_device";
    // Emptied before the read, so that one that throws leaves no list behind and IsTestDevice
    // answers false.
    device = {};
    try {
        device = FromJson<DeviceList>(Resources::ReadText(kList), kList);
    } catch (const std::exception& error) {
        Log::Warning("no test devices: {}", error.what());
    }
}

bool TestDiviceCtls::IsTestDevice() const {
    return device.deviceLists && device.deviceLists->Contains(Service<Device>().UniqueId());
}

void TestDiviceCtls::WriteJson() {
    device.deviceLists = List<std::string>{"570839", "682940", "793051", "804162"};
    const std::string json = ToJson(device);
    Log::Info("{}", json);
    DataFolder::Write("Resources/test_device.json", json);
}

void TestDiviceOpenCtls::OnPointerClick(const PointerEvent&) {
    constexpr int kTapsToOpen = 10;
    // On an unlisted device the || stops before the count rises. Testing for exactly ten means
    // that an eleventh tap does not show the tip again.
    if (!Global().isTestDevice || ++clickCount != kTapsToOpen) return;
    Global().isDebug = true;
    Utils::ShowGuideTip("Open the Debug Mode!");
}

}  // namespace vireo
