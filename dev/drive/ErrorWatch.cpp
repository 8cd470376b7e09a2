/*
 * Listens to the log and sorts its errors: every one is kept for `Saw`, and those neither routine
 * nor allowed also wait for `Take`.
 */
#include "drive/ErrorWatch.h"

#include "app/Terminal.h"

namespace vireo {

// The watcher is the last member, so the lists exist before it can call back and are destroyed
// after it.
ErrorWatch::ErrorWatch()
    : m_watcher([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::Error) return;
          m_all.emplace_back(line);
          const auto isInLine = [&](const std::string& text) { return line.find(text) != line.npos; };
          if (!IsRoutineError(line) && std::ranges::none_of(m_allowed, isInLine)) m_unexpected.emplace_back(line);
      }) {}

bool ErrorWatch::Saw(std::string_view text) const {
    return std::ranges::any_of(m_all, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace vireo
