/*
 * Sends each line to standard error, to an optional file and to the living watchers, all held in
 * one set of outputs. The console filters by its own level, while watchers see every line whatever
 * that level is. A watcher registers its address when constructed and removes it when destroyed.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace vireo::Log {
namespace {

constexpr size_t kMaxFileBytes = 512 * 1024;

struct Outputs {
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
    std::vector<Watcher*> watchers;

    Outputs() {
        console.set_pattern("%l: %v");
        console.set_level(spdlog::level::warn);
    }
};

// Built at the first use, so that a line logged while other statics are being set up already finds
// its outputs.
Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum Translate(Level level) {
    // Indexed by `Level`, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::off};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Outputs& outputs = TheOutputs();
    const spdlog::string_view_t text(line.data(), line.size());
    outputs.console.log(Translate(level), text);
    if (outputs.file) outputs.file->log(Translate(level), text);
    // A callback must not create or destroy a watcher, which would change the vector during this
    // loop.
    for (Watcher* watcher : outputs.watchers) watcher->m_onLine(level, line);
}

void SetConsoleLevel(Level level) {
    TheOutputs().console.set_level(Translate(level));
}

void SetFile(const std::string& path) {
    auto& file = TheOutputs().file;
    // Closes the old file first; if opening the new one fails, the pointer stays null and the
    // warning below goes to the other outputs alone.
    file.reset();
    if (path.empty()) return;
    try {
        file = std::make_unique<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1));
        // Each line is flushed at once, so that a crash does not lose the last ones.
        file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("no log file: {}", error.what());
    }
}

Watcher::Watcher(std::function<void(Level, std::string_view)> onLine) : m_onLine(std::move(onLine)) {
    TheOutputs().watchers.push_back(this);
}

Watcher::~Watcher() {
    std::erase(TheOutputs().watchers, this);
}

}  // namespace vireo::Log
