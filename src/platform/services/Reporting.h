#pragma once

// The three services that the game reports to. None of them answers, and none may disturb the game when it fails.

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Containers.h"

namespace vireo {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Named events and user properties.
class Analytics {
public:
    virtual ~Analytics() = default;

    struct Readiness {
        bool usable;
        std::string status;
    };
    /// Answers later, on the main thread.
    virtual void CheckReadiness(std::function<void(const Readiness&)> done) = 0;
    virtual void LogEvent(std::string_view name, const List<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The app's own plugin, which forwards JSON records to the app's backend.
class AppPlugin {
public:
    virtual ~AppPlugin() = default;

    virtual void EventData(std::string_view eventName, std::string_view json) = 0;
    /// `method` is "OrvaneUserSetOnce", "OrvaneUserUpdate" or "OrvaneUserAdd".
    virtual void UserData(std::string_view method, std::string_view json) = 0;
    virtual int getBundleVersion() = 0;
};

/// Tells which campaign brought a player.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// Once a launch, after the country check.
    virtual void Start() = 0;
    virtual void TrackEvent(std::string_view token) = 0;
};

}  // namespace vireo
