#include "bench/targets/WindowedGame.h"

#include <utility>

#include "bench/Probes.h"
#include "engine/audio/Audio.h"
#include "engine/io/net/Http.h"
#include "map/scene/MapPages.h"

namespace vireo::bench {
namespace {

constexpr double kLongestFrameMs = 50;
constexpr double kWorthLoggingMs = 30, kWorthLoggingCpuMs = 8;
/// Stages named for the frame that took the most processor time, and for each frame logged.
constexpr size_t kStagesNamed = 5, kStagesLogged = 8;

/// The frame's stages, with the processor time that none of them counted as one more, so that it shows up too.
std::vector<FrameCosts::Cost> CostsOfFrame(double cpuMs) {
    std::vector<FrameCosts::Cost> costs = FrameCosts::Costliest();
    double staged = 0;
    for (const FrameCosts::Cost& cost : costs) staged += cost.ms;
    costs.push_back({.stage = "outside the stages", .ms = cpuMs - staged, .times = 1});
    std::ranges::stable_sort(costs, std::greater(), &FrameCosts::Cost::ms);
    return costs;
}

}  // namespace

std::string LongestFrame::CpuDetails() const {
    return fmt::format("{}: {}", cpuWhere, FrameCosts::Describe(costliest, kStagesNamed));
}

void LongestFrame::AddTo(Report& report, std::string_view what) const {
    report.AtMost(
        fmt::format("Longest frame: {}", what), wallMs, kLongestFrameMs, "ms",
        fmt::format("{} (the worst of {}); most processor time of the main thread {:.0f} ms", where, stretches, cpuMs));
}

WindowedGame::WindowedGame(int level, const char* date, Durability durability)
    : m_driver(
          {.dataFolder = m_data.Path(), .now = DateTime::Parse(date), .durable = durability == Durability::Flushed}) {
    m_driver.Run(fmt::format("setting device.id bench\nset walletData.curLevel {}", level));
    m_driver.LaunchBare();
    FrameCosts::Record();
    Audio::Open();
    m_driver.GetApp().Boot();
    m_driver.GetApp().OpenWindow("Vireo", {});
}

void WindowedGame::Time(LongestFrame& longest, const std::string& where, const std::function<void()>& play) {
    const auto timedFrame = [&](App& app) {
        // In a window no frame waits for the network.
        Http::Finish();
        FrameCosts::NewFrame();
        const Stopwatch watch;
        app.Step();
        const double logicMs = watch.Wall();
        app.Present();
        const double wallMs = watch.Wall(), cpuMs = watch.Cpu();
        if (wallMs > longest.wallMs) longest.wallMs = wallMs, longest.where = where;
        if (cpuMs > longest.cpuMs) {
            longest.cpuMs = cpuMs, longest.cpuWhere = where;
            longest.costliest = CostsOfFrame(cpuMs);
        }
        if (wallMs > kWorthLoggingMs || cpuMs > kWorthLoggingCpuMs) {
            Log::Info("{}: {:.0f} ms, {:.0f} of logic, {:.1f} on the processor: {}", where, wallMs, logicMs, cpuMs,
                      FrameCosts::Describe(CostsOfFrame(cpuMs), kStagesLogged));
        }
    };
    ++longest.stretches;
    auto plainFrame = std::exchange(m_driver.runFrame, timedFrame);
    play();
    m_driver.runFrame = std::move(plainFrame);
}

void WindowedGame::ShowFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_driver.Step();
        m_driver.GetApp().Present();
    }
}

void WindowedGame::BootToMap() {
    m_driver.Until("the boot to end", [&] { return !m_driver.GetApp().IsBooting(); });
    m_driver.Run("dismiss");
    // Closing the month's new album leads to its page; the map is on another.
    TurnToPage(MapPage::Main);
    m_driver.Wait(1);
    m_driver.GetApp().Present();
}

}  // namespace vireo::bench
