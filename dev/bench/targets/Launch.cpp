// From starting the real program to its first picture.

#include <thread>

#include "bench/FrameFile.h"
#include "bench/targets/Process.h"
#include "bench/targets/Report.h"
#include "engine/io/Files.h"

namespace vireo::bench {
namespace {

constexpr int kLaunches = 5;
constexpr double kLimitMs = 300, kPatienceMs = 20'000;

/// Milliseconds until the program has written the text to the file.
double TimeUntil(Process program, const std::string& file, std::string_view text) {
    while (true) {
        const bool isOver = program.HasEnded() || program.AgeMs() > kPatienceMs;
        if (Files::Exists(file) && Files::Read(file).find(text) != std::string::npos) return program.AgeMs();
        if (isOver) throw Error("a program showed no frame");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double LaunchGame() {
    const TempFolder data;
    return TimeUntil(Process("vireo", {"--data-dir", data.Path()}), data.Path() + "/vireo.log", "the first frame");
}

/// What the system and the graphics driver take to show an empty window.
double LaunchBareLoop() {
    const TempFolder folder;
    const std::string frame = folder.Path() + "/frame", answer = folder.Path() + "/answer";
    const frame_file::Header empty{720, 1440, 0, 0};
    Files::Append(frame, {reinterpret_cast<const char*>(&empty), sizeof empty});
    return TimeUntil(Process("vireo-bare-loop", {frame, "1"}, answer), answer, "\n");
}

}  // namespace

void MeasureLaunch(Report& report) {
    std::vector<double> game, bare;
    for (int launch = 0; launch < kLaunches; ++launch) {
        game.push_back(LaunchGame());
        bare.push_back(LaunchBareLoop());
    }
    report.AtMost("First frame after launch", Median(game), kLimitMs, "ms",
                  fmt::format("median of {} first runs; an empty SDL window takes {:.0f} ms", kLaunches, Median(bare)));
}

}  // namespace vireo::bench
