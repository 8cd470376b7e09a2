// What play on the board costs. Figures mean something only in a release build.

#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/BoardPlay.h"
#include "engine/render/Display.h"
#include "engine/ui/Painter.h"
#include "levels/LevelText.h"
#include "rules/AlgorithmAi.h"

namespace vireo {
namespace {

constexpr int kLevel = 3;

/// A level of the largest size that never ends; `middleRow` is drawn across its middle.
void EnterFullBoard(Driver& driver, std::string_view middleRow) {
    std::string text = "moves 999999\ngoals red:999999 blue:999999\n";
    for (int row = 0; row < kMaxBoardHeight; ++row) text += fmt::format("{}\n", row == 5 ? middleRow : ".........");
    ServeLevel(driver, kLevel, ParseLevelText(text));
    EnterLevel(driver, kLevel);
}

/// Update and draw list of every frame, from the swap of two light balls until the board rests.
void TwoLightBalls(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    DrawList list;
    std::vector<double> frameMs;
    size_t drawCalls = 0;
    for (auto _ : state) {
        EnterFullBoard(driver, "...@@....");
        SwipeCells(driver, {3, 5}, {4, 5});
        while (!IsBoardSettled()) {
            const Clock::time_point start = Clock::now();
            driver.Step();
            list.Reset(1);
            PaintScene(list);
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            drawCalls = std::max(drawCalls, list.Batches().size());
        }
    }
    std::ranges::sort(frameMs);
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["most_draw_calls"] = drawCalls;
}
BENCHMARK(TwoLightBalls)->Iterations(20)->Unit(benchmark::kMillisecond);

/// One hinted move after another, without drawing. "times_real_time" is game seconds for each second of work.
void PlayWithoutDrawing(benchmark::State& state) {
    Driver driver;
    EnterFullBoard(driver, ".........");
    RandomSource dice;
    const double start = Time::Now();
    for (auto _ : state) {
        const List<TipElement> tips = AlgorithmAi::Instance().GetCanMatchList();
        const TipElement tip = tips.empty() ? TipElement{} : dice.Pick(tips);
        SwipeCells(driver, {tip.r1, tip.c1}, {tip.r2, tip.c2});
        Settle(driver);
    }
    state.counters["times_real_time"] = benchmark::Counter(Time::Now() - start, benchmark::Counter::kIsRate);
}
BENCHMARK(PlayWithoutDrawing)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vireo
