#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace vireo::Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// Tests, the driver and the bot fail on any error that they did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines below this level stay off standard error. The default is `Warning`.
void SetConsoleLevel(Level level);
/// Also writes every line to a file of bounded size; an empty path stops that.
void SetFile(const std::string& path);

/// Sees every line for as long as it lives.
class Watcher {
public:
    explicit Watcher(std::function<void(Level, std::string_view)> onLine);
    ~Watcher();
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> m_onLine;
};

}  // namespace vireo::Log
