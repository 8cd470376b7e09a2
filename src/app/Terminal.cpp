#include "app/Terminal.h"

#include <algorithm>

namespace vireo {
namespace {

constexpr std::string_view kRoutineErrors[] = {
    "FetchComplete was unsuccessful",  // there is no remote-config.json
    "Fall End Not Match !!",           // the settle check found a match that no landing had cleared
    // The social server: a report posted before any login, and the last poll of a player who has been kicked out.
    "unknown token",
    "not in a team",
};

void Report(std::FILE* terminal, Log::Level level, std::string_view line) {
    if (level < Log::Level::Warning || IsRoutineError(line)) return;
    // Not fmt::print, which throws once the terminal has been closed.
    std::fputs(fmt::format("{}: {}\n", level == Log::Level::Error ? "error" : "warning", line).c_str(), terminal);
}

}  // namespace

bool IsRoutineError(std::string_view line) {
    return std::ranges::any_of(kRoutineErrors, [&](std::string_view text) { return line.find(text) != line.npos; });
}

TerminalReporter::TerminalReporter(std::FILE* terminal)
    : m_watcher([terminal](Log::Level level, std::string_view line) { Report(terminal, level, line); }) {}

}  // namespace vireo
