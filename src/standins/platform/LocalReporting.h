#pragma once

// These three write what they are told to the analytics file in the data folder.

#include "platform/services/Reporting.h"

namespace vireo {

/// With the setting "analytics.mode" at "unavailable", it never becomes usable.
class LocalAnalytics : public Analytics {
public:
    void CheckReadiness(std::function<void(const Readiness&)> done) override;
    void LogEvent(std::string_view name, const List<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

class LocalPlugin : public AppPlugin {
public:
    void EventData(std::string_view eventName, std::string_view json) override;
    void UserData(std::string_view method, std::string_view json) override;
    int getBundleVersion() override;
};

/// Drops the events that come before its start.
class LocalAttribution : public Attribution {
public:
    void Start() override;
    void TrackEvent(std::string_view token) override;

private:
    bool m_started = false;
};

}  // namespace vireo
