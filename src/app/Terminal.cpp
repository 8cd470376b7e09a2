#include "app/Terminal.h"

#include <algorithm>
#include <utility>

#include "app/App.h"
#include "core/save/SaveNotice.h"
#include "engine/base/Strings.h"

namespace vireo {
namespace {

constexpr std::string_view kRoutineErrors[] = {
    "FetchComplete was unsuccessful",  // there is no remote-config.json
    "Fall End Not Match !!",           // the settle check found a match that no landing had cleared
    // The social server: a report posted before any login, and the last poll of a player who has been kicked out.
    "unknown token",
    "not in a team",
};

/// What a player knows a few of the saves by.
constexpr std::pair<std::string_view, std::string_view> kSavesKeep[] = {
    {"GameConfig.save", "coins, lives, boosters and levels"},
    {"prefs.json", "settings"},
    {"team-login.json", "the team login"},
    {"PasterConfigs.save", "the sticker album"},
    {"AnimalsConfigs.save", "the animal rescue"},
};

std::string WhatFileKeeps(const std::string& name) {
    const auto known = std::ranges::find(kSavesKeep, name, [](const auto& save) { return save.first; });
    return known == std::end(kSavesKeep) ? name : fmt::format("{} ({})", known->second, name);
}

void Report(std::FILE* terminal, Log::Level level, std::string_view line) {
    if (level < Log::Level::Warning || IsRoutineError(line)) return;
    // Not fmt::print, which throws once the terminal has been closed.
    std::fputs(fmt::format("{}: {}\n", level == Log::Level::Error ? "error" : "warning", line).c_str(), terminal);
}

}  // namespace

bool IsRoutineError(std::string_view line) {
    return std::ranges::any_of(kRoutineErrors, [&](std::string_view text) { return line.find(text) != line.npos; });
}

std::string UnsavedReport(const DataFolder::SaveState& state, std::optional<DateTime> since) {
    using enum DataFolder::SaveTrouble;
    if (state.trouble == None) return "";
    const std::string when =
        since ? fmt::format("since {:02}:{:02}", since->Hour(), since->Minute()) : "of the last moments";
    std::string report = fmt::format("Your progress {} could not be saved: the disk {}", when,
                                     state.trouble == DiskFull ? "is full" : "has a fault");
    if (!state.reason.empty()) report += fmt::format(" ({})", state.reason);
    report += ".\n";
    if (!state.unsaved.empty()) {
        List<std::string> names;
        for (const std::string& name : state.unsaved) names.push_back(WhatFileKeeps(name));
        report += fmt::format("Not saved: {}.\n", Join(names, "; "));
    }
    return report;
}

bool QuitTelling(App& app, std::FILE* terminal) {
    // The quit tries once more to save what the disk refused.
    app.Quit();
    const std::string unsaved = UnsavedReport(DataFolder::State(), SaveNotice::TroubleSince());
    // Not fmt::print, which throws once the terminal has been closed.
    std::fputs(unsaved.c_str(), terminal);
    return unsaved.empty();
}

TerminalReporter::TerminalReporter(std::FILE* terminal)
    : m_watcher([terminal](Log::Level level, std::string_view line) { Report(terminal, level, line); }) {}

}  // namespace vireo
