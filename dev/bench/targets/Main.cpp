// Takes one group of the figures in docs/performance.md; tools/bench runs them all.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/targets/Report.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) try {
    using namespace vireo::bench;
    const std::map<std::string, void (*)(Report&)> groups = {
        {"launch", MeasureLaunch}, {"scenes", MeasureScenes}, {"tour", MeasureTour},  {"popups", MeasurePopups},
        {"frames", MeasureFrames}, {"memory", MeasureMemory}, {"board", MeasureBoard}};
    std::string group;
    bool verbose = false;
    CLI::App cli("Measures the game against its targets; fails when one is missed.", "vireo-targets");
    cli.add_option("group", group, "What to measure")->required()->check(CLI::IsMember(groups));
    cli.add_flag("-v,--verbose", verbose, "Show the log, with every slow frame");
    CLI11_PARSE(cli, argc, argv);
    vireo::Log::SetConsoleLevel(verbose ? vireo::Log::Level::Info : vireo::Log::Level::Off);

    // Waiting for a monitor would hide what a frame costs. The programs that this one starts inherit these.
    setenv("SDL_RENDER_VSYNC", "0", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    Report report;
    groups.at(group)(report);
    return report.AllMet() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "vireo-targets: {}\n", error.what());
    return 2;
}
