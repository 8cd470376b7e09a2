#pragma once

#include <optional>

#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

// The gate to debug mode: a device that is listed, and ten taps on a hidden control.

namespace vireo {

/// The resource "test_device".
struct DeviceList {
    std::optional<List<std::string>> deviceLists;
    RECORD(DeviceList, deviceLists)
};

/// Shows the version, logs this device's id, and finds out whether it is listed.
class TestDiviceCtls : public Component {
    COMPONENT(TestDiviceCtls, Component, versionText)

public:
    /// A missing or faulty list lists nobody.
    void ReadJson();
    bool IsTestDevice() const;
    /// Writes a sample list to "Resources/test_device.json" in the data folder.
    void WriteJson();

private:
    void Start() override;

    Ref<Text> versionText;
    DeviceList device;
};

/// The hidden control.
class TestDiviceOpenCtls : public Component, public ClickHandler {
    COMPONENT(TestDiviceOpenCtls, Component)

public:
    void OnPointerClick(const PointerEvent&) override;

private:
    int clickCount = 0;
};

}  // namespace vireo
