// From starting the real program to its first picture.

#include <thread>

#include "bench/Probes.h"
#include "bench/targets/Process.h"
#include "bench/targets/Report.h"
#include "engine/io/Files.h"

namespace vireo::bench {
namespace {

constexpr int kLaunches = 5;
constexpr double kLimitMs = 300, kPatienceMs = 20'000;

double TimeLaunch() {
    const TempFolder data;
    const std::string log = data.Path() + "/vireo.log";
    const Stopwatch watch;
    Process game("vireo", {"--data-dir", data.Path()});
    while (!Files::Exists(log) || Files::Read(log).find("the first frame") == std::string::npos) {
        if (game.HasEnded() || watch.Wall() > kPatienceMs) throw Error("the game showed no frame");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return watch.Wall();
}

}  // namespace

void MeasureLaunch(Report& report) {
    std::vector<double> times(kLaunches);
    std::ranges::generate(times, TimeLaunch);
    report.AtMost("First frame after launch", Median(times), kLimitMs, "ms",
                  fmt::format("median of {}; slowest {:.0f} ms", kLaunches, std::ranges::max(times)));
}

}  // namespace vireo::bench
