#include "drive/ErrorWatch.h"

namespace vireo {
namespace {

/// What normal play logs as an error.
const List<std::string> kExpectedErrors = {
    "FetchComplete was unsuccessful",  // there is no remote-config.json
    "Fall End Not Match !!",           // the settle check found a match that no landing had cleared
    // The social server: a report posted before any login, and the last poll of a player who has been kicked out.
    "unknown token",
    "not in a team",
};

}  // namespace

ErrorWatch::ErrorWatch()
    : m_allowed(kExpectedErrors), m_watcher([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::Error) return;
          m_all.emplace_back(line);
          const auto isInLine = [&](const std::string& text) { return line.find(text) != line.npos; };
          if (std::ranges::none_of(m_allowed, isInLine)) m_unexpected.emplace_back(line);
      }) {}

bool ErrorWatch::Saw(std::string_view text) const {
    return std::ranges::any_of(m_all, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace vireo
