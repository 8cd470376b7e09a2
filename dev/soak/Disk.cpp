// Plays launch, a won level, the shop's video and a quit, with saves that wait for the disk, at the game's frame rate,
// and counts what each frame asks of it: the figures of docs/performance.md.

#include <chrono>
#include <set>
#include <thread>

#include "drive/BoardPlay.h"
#include "drive/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "soak/Runs.h"
#include "support/disk/FaultyDisk.h"

namespace vireo::soak {
namespace {

const std::string kBefore = fmt::format(R"(
clock "2025-06-17 10:00:00"
level 45 "level 45;{}"
set walletData.curLevel 45
set walletData.removeAds true
)",
                                        kOneMoveWin);

const std::string kPlayThrough = fmt::format(R"(
{}
until tappable "Continue"
wait 0.7
tap "Continue"
until scene MainScene
dismiss
tap coinBar
wait 1
tap ShopLayer/body/scrollRect/content/video/Node/videoBtn
until no VideoAd
wait 2
)",
                                             WinOnTheFirstMove(45));

constexpr std::string_view kMapScene = "MainScene";
/// The team login's secret, which the game must not send before it is on disk.
const std::string kLoginFile = "team-login.json";

struct Tally {
    Figures& figures;
    DataFolder::FolderCalls last;
    /// Of the seconds that the last call gave, those spent waiting for the writer's commit before.
    double waited = 0;

    /// Adds what the main thread asked of the disk since the last call, and the files that it committed, as one
    /// frame's when `isFrame`, and gives it.
    DataFolder::DiskCalls Take(bool isFrame) {
        const DataFolder::FolderCalls now = DataFolder::Calls();
        DataFolder::DiskCalls made = now.committer - last.committer;
        waited = now.waitSeconds - last.waitSeconds;
        last = now;
        const List<std::string> written = DataFolder::TakeWritten();
        made.files = written.Count();
        if (isFrame && written.Contains(kLoginFile)) {
            const std::string which = fmt::format("the frame that writes {}", kLoginFile);
            figures.counts[which + ": files written"] = made.files;
            figures.counts[which + ": microseconds in disk calls on the main thread"] =
                std::llround(made.seconds * 1e6);
            figures.counts[which + ": microseconds of those waiting for the writer"] = std::llround(waited * 1e6);
        }
        auto& counts = figures.counts;
        counts["files written"] += made.files;
        counts["main thread: fsyncs"] += made.fsyncs;
        counts["main thread: renames"] += made.renames;
        counts["main thread: microseconds in disk calls"] += std::llround(made.seconds * 1e6);
        if (isFrame) ++counts["frames"];
        if (made.files > 0) ++counts[isFrame ? "frames that write" : "writes between frames and at the quit"];
        if (isFrame) {
            counts["main thread: most fsyncs in one frame"] =
                std::max(counts["main thread: most fsyncs in one frame"], made.fsyncs);
            counts["main thread: most microseconds in disk calls in one frame"] =
                std::max(counts["main thread: most microseconds in disk calls in one frame"],
                         static_cast<int64_t>(std::llround(made.seconds * 1e6)));
        }
        std::map<std::string, int> times;
        for (const std::string& name : written) ++times[name];
        for (const auto& [name, count] : times) {
            if (count < 2) continue;
            ++counts["files written twice or more in one frame"];
            counts["most writes of one file in one frame"] =
                std::max<int64_t>(counts["most writes of one file in one frame"], count);
        }
        return made;
    }

    /// Once the last commit is durable: what both threads asked of the disk, and the waits for the writer.
    void Finish() {
        const DataFolder::FolderCalls calls = DataFolder::Calls();
        auto& counts = figures.counts;
        counts["renames"] = calls.committer.renames + calls.writer.renames;
        counts["fsyncs"] = calls.committer.fsyncs + calls.writer.fsyncs;
        counts["bytes written"] = calls.committer.bytes + calls.writer.bytes;
        counts["writer: microseconds in disk calls"] = std::llround(calls.writer.seconds * 1e6);
        counts["waits for the disk, the quit's included"] = calls.waits;
        counts["microseconds waiting for the disk, the quit's included"] = std::llround(calls.waitSeconds * 1e6);
    }
};

}  // namespace

Figures MeasureDisk(bool trace, double slowerFlushSeconds) {
    const TempFolder folder;
    FaultyDisk disk;
    disk.SlowFlushes(slowerFlushSeconds);
    Driver driver({.dataFolder = folder.Path(), .durable = true, .disk = &disk});
    if (!trace) driver.print = [](std::string_view) {};
    driver.Run(kBefore, "the play-through's start");
    Figures figures;
    Tally tally{figures};
    // The first frames of the map after the launch: the one that loads it, whose scene's start writes, and the next.
    int mapFrames = 0;
    // As a window paces them, which leaves the data folder's writer the rest of the frame: played back to back, a
    // commit in the next frame would find the writer still busy far more often than the game does.
    auto due = std::chrono::steady_clock::now();
    driver.runFrame = [&](App& app) {
        std::this_thread::sleep_until(due);
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / Screen::TargetFrameRate()),
                       std::chrono::steady_clock::now());
        tally.Take(false);
        const bool wasMap = Scene::Name() == kMapScene;
        const auto start = std::chrono::steady_clock::now();
        app.Step();
        const auto microseconds =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        int64_t& longest = figures.counts["main thread: the longest frame, microseconds"];
        longest = std::max<int64_t>(longest, microseconds);
        const DataFolder::DiskCalls made = tally.Take(true);
        if (tally.waited > 0) ++figures.counts["frames that waited for the disk"];
        if (mapFrames == 0 && !wasMap && Scene::Name() == kMapScene) mapFrames = 1;
        if (mapFrames == 0 || mapFrames > 2) return;
        const std::string_view which = mapFrames++ == 1 ? "the frame that loads the map" : "the map's first frame";
        figures.counts[fmt::format("{}: files written", which)] = made.files;
        figures.counts[fmt::format("{}: fsyncs on the main thread", which)] = made.fsyncs;
        figures.counts[fmt::format("{}: microseconds in disk calls on the main thread", which)] =
            std::llround(made.seconds * 1e6);
        figures.counts[fmt::format("{}: microseconds of those waiting for the disk", which)] =
            std::llround(tally.waited * 1e6);
    };
    driver.Run(kPlayThrough, "the play-through");
    driver.WithApp([&] { driver.GetApp().Quit(); });
    tally.Take(false);
    tally.Finish();
    driver.Kill();
    return figures;
}

}  // namespace vireo::soak
