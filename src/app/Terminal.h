#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/time/DateTime.h"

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

class App;

/// Quits, and tells the terminal what could not be saved; false then.
bool QuitTelling(App& app, std::FILE* terminal);

/// What the game could not save, in a few lines for the player as it ends, or nothing once everything is on disk.
/// `since` is when saving began to fail, by the wall clock.
std::string UnsavedReport(const DataFolder::SaveState& state, std::optional<DateTime> since);

}  // namespace vireo
