#pragma once

#include <utility>

#include "engine/base/Containers.h"
#include "engine/base/Log.h"

namespace vireo {

/// Collects the errors that the game logs, but for the few that normal play logs and those that were allowed.
class ErrorWatch {
public:
    ErrorWatch();

    /// From here on, errors that contain the text are expected.
    void Allow(std::string text) { m_allowed.push_back(std::move(text)); }
    /// The unexpected errors since the last call.
    List<std::string> Take() { return std::exchange(m_unexpected, {}); }
    /// Whether any error so far, expected or not, contained the text.
    bool Saw(std::string_view text) const;

private:
    List<std::string> m_allowed, m_unexpected, m_all;
    Log::Watcher m_watcher;
};

}  // namespace vireo
