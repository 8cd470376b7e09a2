// Whole frames, and memory, against a bare SDL loop that draws the same triangles.

#include <malloc.h>

#include <numeric>
#include <ranges>

#include "bench/Probes.h"
#include "bench/targets/BareLoop.h"
#include "bench/targets/WindowedGame.h"
#include "bot/Bot.h"
#include "drive/BoardPlay.h"
#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace vireo::bench {
namespace {

constexpr int kLevelCount = 5000;
constexpr int kRounds = 3, kFramesPerRound = 30;
constexpr double kMostTimesBare = 2;

constexpr int kLevelsPlayed = 500, kLevelsCompared = 100;
/// Shares no factor with the number of levels, so every kind of obstacle comes up early and keeps coming.
constexpr int kLevelStride = 1237;
constexpr int kDrawEvery = 1000;
constexpr double kMostMegabytesGrown = 5;

/// The level with the largest file, which is the one with the most on its board.
int BusiestLevel() {
    const auto size = [](int level) {
        return Files::Size(fmt::format("{}/maps/map{}.json", Resources::Root(), level));
    };
    return std::ranges::max(std::views::iota(1, kLevelCount + 1), {}, size);
}

double MedianFrameMs(Driver& driver) {
    std::vector<double> times(kFramesPerRound);
    for (double& time : times) {
        const Stopwatch watch;
        driver.Step();
        driver.GetApp().Present();
        time = watch.Wall();
    }
    return Median(times);
}

/// The two take turns, so that whatever else the machine does hits both.
void CompareFrames(Report& report, Driver& driver, std::string_view what) {
    std::vector<double> ours, bare;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(MedianFrameMs(driver));
        bare.push_back(RunBareLoop(driver.GetApp().Paint(), kFramesPerRound).frameMs);
    }
    const DrawList& frame = driver.GetApp().Paint();
    report.AtMost(fmt::format("Frame of {} against the bare loop", what), Median(ours) / Median(bare), kMostTimesBare,
                  "×",
                  fmt::format("{:.1f} ms against {:.1f} ms; {} triangles in {} draw calls", Median(ours), Median(bare),
                              frame.Indices().size() / 3, frame.Batches().size()));
}

/// What is allocated, rather than what the allocator happens to hold; a software renderer's textures are part of it.
double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Taps through the advertisement and the bonus phase.
void SkipToWinScreen(Driver& driver) {
    driver.Until("the win screen", [&] {
        driver.Tap(Screen::FromCanvas({}));
        return OpenBoard().m_isPaid;
    });
}

void PlayAndReturnToMap(Driver& driver, int level) try {
    EnterLevel(driver, level);
    if (bot::PlayLevel(driver).won) SkipToWinScreen(driver);
    driver.Wait(1);
    Scene::Load("MainScene");
    driver.Run("dismiss");
} catch (const std::exception& error) {
    throw Error("level {}: {}\n{}", level, error.what(), Join(DescribeScreen(), "\n"));
}

}  // namespace

void MeasureFrames(Report& report) {
    WindowedGame game(WindowedGame::kLateLevel);
    Driver& driver = game.GetDriver();
    game.BootToMap();
    CompareFrames(report, driver, "the busiest map");
    const int level = BusiestLevel();
    EnterLevel(driver, level);
    driver.Wait(2);
    CompareFrames(report, driver, fmt::format("the busiest level ({})", level));
}

void MeasureMemory(Report& report) {
    WindowedGame game(WindowedGame::kLateLevel, WindowedGame::kSaturday, Durability::Cached);
    Driver& driver = game.GetDriver();
    game.BootToMap();
    const BareFigures bare = RunBareLoop(driver.GetApp().Paint(), 1);

    driver.runFrame = [frame = 0](App& app) mutable {
        app.Step();
        if (++frame % kDrawEvery == 0) app.Present();
    };
    std::vector<double> heap;
    for (int played = 0; played < kLevelsPlayed; ++played) {
        PlayAndReturnToMap(driver, 1 + (WindowedGame::kLateLevel + played * kLevelStride) % kLevelCount);
        heap.push_back(HeapMegabytes());
        Log::Info("{} levels: heap {:.1f} MB, peak {:.1f} MB", played + 1, heap.back(), PeakMegabytes());
    }
    ComparePeakMemory(report, fmt::format("playing {} levels", kLevelsPlayed), PeakMegabytes(), bare);

    const auto meanFrom = [&](int first) {
        return std::reduce(&heap[first], &heap[first] + kLevelsCompared) / kLevelsCompared;
    };
    const double early = meanFrom(kLevelsCompared), late = meanFrom(kLevelsPlayed - kLevelsCompared);
    report.AtMost(fmt::format("Growth of the heap over {} levels", kLevelsPlayed), late - early, kMostMegabytesGrown,
                  "MB", fmt::format("mean {:.1f} MB in the second hundred, {:.1f} MB in the last", early, late));
}

}  // namespace vireo::bench
