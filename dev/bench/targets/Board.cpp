// What play on the board costs, in processor time.

#include "bench/Probes.h"
#include "bench/targets/Report.h"
#include "drive/BoardPlay.h"
#include "levels/LevelText.h"
#include "rules/AlgorithmAi.h"

namespace vireo::bench {
namespace {

constexpr int kCascades = 20, kMoves = 1000;
constexpr double kMostFrameMs = 2, kMostDrawCalls = 40, kLeastTimesRealTime = 500;
constexpr int kLevel = 3;

/// A level of the largest size that never ends; `middleRow` is drawn across its middle.
void EnterFullBoard(Driver& driver, std::string_view middleRow) {
    std::string text = "moves 999999\ngoals red:999999 blue:999999\n";
    for (int row = 0; row < kMaxBoardHeight; ++row) text += fmt::format("{}\n", row == 5 ? middleRow : ".........");
    ServeLevel(driver, kLevel, ParseLevelText(text));
    EnterLevel(driver, kLevel);
}

/// Update and draw list of every frame, from the swap of two light balls until the board rests.
void TwoLightBalls(Report& report) {
    Driver driver;
    std::vector<double> frameMs;
    size_t drawCalls = 0;
    for (int cascade = 0; cascade < kCascades; ++cascade) {
        EnterFullBoard(driver, "...@@....");
        SwipeCells(driver, {3, 5}, {4, 5});
        while (!IsBoardSettled()) {
            const Stopwatch watch;
            driver.Step();
            drawCalls = std::max(drawCalls, driver.GetApp().Paint().Batches().size());
            frameMs.push_back(watch.Cpu());
        }
    }
    report.AtMost("Two light balls on 9 × 11: update and draw list, 99th percentile", Percentile(frameMs, 99),
                  kMostFrameMs, "ms", fmt::format("median {:.2f} ms of {} frames", Median(frameMs), frameMs.size()));
    report.AtMost("Two light balls on 9 × 11: most draw calls", drawCalls, kMostDrawCalls, "calls");
}

/// One hinted move after another.
void PlayWithoutDrawing(Report& report) {
    Driver driver;
    EnterFullBoard(driver, ".........");
    RandomSource dice;
    const double start = Time::Now();
    const Stopwatch watch;
    for (int move = 0; move < kMoves; ++move) {
        const List<TipElement> tips = AlgorithmAi::Instance().GetCanMatchList();
        const TipElement tip = tips.empty() ? TipElement{} : dice.Pick(tips);
        SwipeCells(driver, {tip.r1, tip.c1}, {tip.r2, tip.c2});
        Settle(driver);
    }
    report.AtLeast("Play without drawing, against real time", (Time::Now() - start) * 1000 / watch.Cpu(),
                   kLeastTimesRealTime, "×", fmt::format("{} moves on one core", kMoves));
}

}  // namespace

void MeasureBoard(Report& report) {
    TwoLightBalls(report);
    PlayWithoutDrawing(report);
}

}  // namespace vireo::bench
