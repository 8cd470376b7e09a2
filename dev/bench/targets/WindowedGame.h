#pragma once

#include "bench/targets/Report.h"
#include "drive/Driver.h"
#include "engine/base/FrameCosts.h"

namespace vireo::bench {

/// The longest frame of some stretches of play.
struct LongestFrame {
    double wallMs = 0, cpuMs = 0;
    std::string where;
    int stretches = 0;
    /// Of the frame that took the most processor time.
    std::string cpuWhere;
    std::vector<FrameCosts::Cost> costliest;

    /// Where the frame that took the most processor time was, and its costliest stages.
    std::string CpuDetails() const;

    void AddTo(Report& report, std::string_view what) const;
};

/// The game as a player runs it, with a window, sound and saves that wait for the disk, but stepped by a driver.
class WindowedGame {
public:
    /// Every feature is open by then.
    static constexpr int kLateLevel = 1200;
    /// The day with the most events.
    static constexpr const char* kSaturday = "2026-03-07 10:00:00";

    /// Asks for the boot, and runs no frame yet.
    explicit WindowedGame(int level, const char* date = kSaturday, Durability durability = Durability::Flushed);

    Driver& GetDriver() { return m_driver; }
    /// Draws and times every frame that `play` runs. Frames outside of this are not drawn.
    void Time(LongestFrame& longest, const std::string& where, const std::function<void()>& play);
    /// Closes the popups there, and turns to the map's own page.
    void BootToMap();
    /// Runs and draws frames untimed, as a player sees a screen before tapping: the first timed frame then draws only
    /// what it changes, and not all that the undrawn frames before it did.
    void ShowFrames(int count);

private:
    TempFolder m_data;
    Driver m_driver;
};

}  // namespace vireo::bench
