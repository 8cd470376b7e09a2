/*
 * Keeps a bounded history of calls, delays answers through the scheduler and appends analytics
 * entries to a file. An entry goes into the history first, so it is there even when the file
 * cannot be written.
 */
#include "standins/platform/StandIn.h"

#include "engine/base/AppLocal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Scheduler.h"
#include "engine/time/DateTime.h"

namespace vireo::StandIn {
namespace {

constexpr size_t kRememberedCalls = 500;
constexpr float kAnswerSeconds = 0.2f;
constexpr int64_t kMaxAnalyticsBytes = 1 << 20;

struct History : std::deque<std::string> {};

}  // namespace

// Gives the live history, not a copy: a later Record changes it and invalidates iterators into it.
const std::deque<std::string>& Calls() {
    return AppLocal<History>();
}

void Record(std::string call) {
    History& history = AppLocal<History>();
    history.push_back(std::move(call));
    if (history.size() > kRememberedCalls) history.pop_front();
}

void Answer(Action answer, Owner owner) {
    CallAfter(std::move(owner), kAnswerSeconds, std::move(answer));
}

void WriteAnalytics(std::string_view service, std::string_view name, Json data) {
    // The data is dumped here because the next statement moves it away.
    Record(fmt::format("{}.{} {}", service, name, data.Dump()));
    const Json line = Json::Object(
        {{"time", DateTime::Now().ToString()}, {"service", service}, {"name", name}, {"data", std::move(data)}});
    const std::string path = DataFolder::Path(kAnalyticsFile);
    try {
        // The size is checked before the append, so the last line may carry the file past
        // 1,048,576 bytes; the next write then moves it aside.
        if (Files::Size(path) >= kMaxAnalyticsBytes) Files::Move(path, path + ".old");
        Files::Append(path, line.Dump() + "\n");
    } catch (const Error& error) {
        // Analytics must never disturb the game, nor fill its log.
        Record(error.what());
    }
}

}  // namespace vireo::StandIn
