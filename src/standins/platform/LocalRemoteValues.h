#pragma once

#include "engine/io/Json.h"
#include "platform/services/RemoteValues.h"

namespace vireo {

/// Serves the members of "remote-config.json" in the data folder; one that is an object is served as its JSON text.
/// The fetch fails when the file is missing or faulty.
class LocalRemoteValues : public RemoteValues {
public:
    static constexpr std::string_view kFileName = "remote-config.json";

    void SetDefaults(std::map<std::string, int> defaults) override;
    void Fetch(std::function<void(const FetchResult&)> done) override;
    void Activate(std::function<void()> done) override;
    int64_t GetLong(const std::string& key) const override;
    std::string GetText(const std::string& key) const override;

private:
    bool ReadFile();

    std::map<std::string, int> m_defaults;
    Json m_fetched;
    Json m_active;
};

}  // namespace vireo
