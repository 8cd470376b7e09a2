#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/DateTime.h"

namespace vireo {

/// The remote configuration service. Completions come later, on the main thread.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    enum class Status { Pending, Success, Failure };
    struct FetchResult {
        Status status;
        DateTime time;
    };

    virtual void SetDefaults(std::map<std::string, int> defaults) = 0;
    /// Always asks the service, never a cache.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    /// Makes what was fetched visible.
    virtual void Activate(std::function<void()> done) = 0;

    /// The activated value, or else the default, or else 0 and "".
    virtual int64_t GetLong(const std::string& key) const = 0;
    virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace vireo
