#pragma once

#include <cstdio>

#include "engine/base/Log.h"

namespace vireo {

/// Whether this is one of the few errors that normal play logs. Neither players nor tests are troubled with those.
bool IsRoutineError(std::string_view line);

/// Shows the player the warnings and errors that mean something is amiss, for as long as it lives.
class TerminalReporter {
public:
    explicit TerminalReporter(std::FILE* terminal);

private:
    Log::Watcher m_watcher;
};

}  // namespace vireo
