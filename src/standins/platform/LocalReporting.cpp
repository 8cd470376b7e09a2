/*
 * Turns analytics, plugin and attribution calls into entries for StandIn::WriteAnalytics, each
 * marked with a service name that tells the sources apart. The readiness, version and start calls
 * go into the call history alone.
 */
#include "standins/platform/LocalReporting.h"

#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "standins/platform/StandIn.h"

namespace vireo {

void LocalAnalytics::CheckReadiness(std::function<void(const Readiness&)> done) {
    StandIn::Record("analytics.check");
    // Read at the call, so a change of the setting before the answer comes does not alter it.
    const bool usable = Settings::Get("analytics.mode") != "unavailable";
    StandIn::Answer([=] { done({usable, usable ? "Available" : "Unavailable"}); });
}

void LocalAnalytics::LogEvent(std::string_view name, const List<AnalyticsParameter>& parameters) {
    Json data = Json::Object();
    // The visit builds the Json from whichever alternative the variant holds, so values keep their
    // own type.
    for (const AnalyticsParameter& parameter : parameters)
        data.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    StandIn::WriteAnalytics("analytics", name, std::move(data));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    StandIn::WriteAnalytics("property", name, value);
}

void LocalPlugin::EventData(std::string_view eventName, std::string_view json) {
    // Parsed first, so that the entry nests the data as JSON rather than as one quoted string.
    StandIn::WriteAnalytics("plugin", eventName, Json::Parse(json));
}

void LocalPlugin::UserData(std::string_view method, std::string_view json) {
    EventData(method, json);
}

int LocalPlugin::getBundleVersion() {
    StandIn::Record("plugin.getBundleVersion");
    return Settings::GetInt("app.version_code", 1);
}

void LocalAttribution::Start() {
    StandIn::Record("attribution.start");
    m_started = true;
}

void LocalAttribution::TrackEvent(std::string_view token) {
    if (m_started) StandIn::WriteAnalytics("attribution", "event", token);
}

}  // namespace vireo
