/*
 * Serves remote values from a local file in two steps: a fetch reads the file into a holding copy,
 * and an activation makes that copy the one the getters look in. Before the first activation, and
 * for a key the file lacks, the getters fall back on the defaults.
 */
#include "standins/platform/LocalRemoteValues.h"

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "standins/platform/StandIn.h"

namespace vireo {
namespace {

/// The game registers no default for these, so a service that did not serve them would turn them to 0.
constexpr std::pair<const char*, int> kAlwaysServed[] = {{"dda_liansheng", 5}, {"dda_supercolor", 5}, {"dda_hard", 5}};

}  // namespace

void LocalRemoteValues::SetDefaults(std::map<std::string, int> defaults) {
    StandIn::Record("remote.defaults");
    m_defaults = std::move(defaults);
    // Insert leaves keys that are present alone, so a default passed in for "dda_hard" wins over
    // the 5 here.
    m_defaults.insert(std::begin(kAlwaysServed), std::end(kAlwaysServed));
}

void LocalRemoteValues::Fetch(std::function<void(const FetchResult&)> done) {
    StandIn::Record("remote.fetch");
    // The file is read when the answer falls due, not at the call. A failed read leaves the last
    // good values in m_fetched.
    StandIn::Answer([=, this] { done({ReadFile() ? Status::Success : Status::Failure, DateTime::Now()}); });
}

void LocalRemoteValues::Activate(std::function<void()> done) {
    StandIn::Record("remote.activate");
    StandIn::Answer([=, this] {
        m_active = m_fetched;
        done();
    });
}

int64_t LocalRemoteValues::GetLong(const std::string& key) const {
    try {
        if (!m_active[key].IsNull()) return m_active[key].AsLong();
    } catch (const Error& error) {
        // After the log the key counts as absent, so its default still applies.
        Log::Error("{}: {} is ignored: {}", kFileName, key, error.what());
    }
    const auto fallback = m_defaults.find(key);
    return fallback == m_defaults.end() ? 0 : fallback->second;
}

std::string LocalRemoteValues::GetText(const std::string& key) const {
    const Json& value = m_active[key];
    // A default of 5 comes back as "5"; an unknown key gives empty text, where GetLong gives 0.
    if (value.IsNull()) return m_defaults.contains(key) ? std::to_string(m_defaults.at(key)) : "";
    return value.IsString() ? value.AsString() : value.Dump();
}

bool LocalRemoteValues::ReadFile() {
    const std::string path = DataFolder::Path(kFileName);
    return Files::Exists(path) && Guarded([&] {
               Json values = Json::Parse(Files::Read(path), path);
               if (!values.IsObject()) throw Error("{}: an object is needed", path);
               m_fetched = std::move(values);
           });
}

}  // namespace vireo
