#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/io/Disk.h"
#include "engine/time/DateTime.h"

namespace vireo {

struct AppOptions {
    std::string dataFolder;
    int screenWidth = 720, screenHeight = 1440;
    uint64_t seed = 0;
    /// Sets the wall clock, which then moves with the frames; otherwise it follows the machine.
    std::optional<DateTime> now;
    /// Saves wait for the disk.
    bool durable = true;
    /// With `durable`, every step of a commit is taken in its frame, in order, flushes and all.
    bool stepsInTurn = false;
    /// The disk that the data folder is on, which outlives the app; the system's when none.
    Disk* disk = nullptr;
    /// Runs once the data folder is open, before any service is wired.
    std::function<void()> prepare;

    /// Reads "720x1440"; throws for anything that is no sensible screen.
    void SetScreen(std::string_view size);
};

/// The game, from launch to quit. A second `App` on the same data folder is a relaunch; ending one without `Quit` is a
/// kill.
class App : public Runtime {
public:
    /// Throws one line for the player when the data folder cannot be used.
    explicit App(const AppOptions& options);

    /// Asks for the boot scene.
    void Boot();
    bool IsBooting() const;
};

}  // namespace vireo
