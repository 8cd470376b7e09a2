#pragma once

#include <deque>
#include <string>

#include "engine/scene/Signal.h"

namespace vireo {

class Json;

/// What the stand-ins have in common. None of them touches the network.
namespace StandIn {

inline constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

/// The calls that stand-ins have received, such as "ads.load rewarded", latest last. Old ones are forgotten.
const std::deque<std::string>& Calls();
void Record(std::string call);

/// Answers after a moment of game time, as a real service would.
void Answer(Action answer, Owner owner = AppOwner());

/// Appends a line to the analytics file. A full file replaces the one before it, "analytics.jsonl.old".
void WriteAnalytics(std::string_view service, std::string_view name, Json data);

}  // namespace StandIn
}  // namespace vireo
