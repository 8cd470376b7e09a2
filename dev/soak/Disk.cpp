// Plays launch, a won level, the shop's video and a quit, with saves that wait for the disk, and counts what each frame
// asks of it: the figures of docs/performance.md.

#include <set>

#include "drive/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/Scene.h"
#include "soak/Runs.h"

namespace vireo::soak {
namespace {

constexpr std::string_view kBefore = R"(
clock "2025-06-17 10:00:00"
level 45 "level 45;moves 20;goals red:3;r r b y g b;g b r g y p;y g y b r g;b y p p g r;r g b y p y;g p r b y b"
set walletData.curLevel 45
set walletData.removeAds true
)";

constexpr std::string_view kPlayThrough = R"(
launch
dismiss
tap MainScene/Canvas/bottomPanel/mainBtn
wait 1
tap "Level 45"
wait 1
tap "Play"
until scene GameScene
wait 1
settle
swap 2,5 2,4
decided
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
)";

constexpr std::string_view kMapScene = "MainScene";

struct Tally {
    Figures& figures;
    DataFolder::DiskCalls last;

    /// Adds what was asked of the disk since the last call, as one frame's when `isFrame`, and gives it.
    DataFolder::DiskCalls Take(bool isFrame) {
        const DataFolder::DiskCalls now = DataFolder::Calls();
        const DataFolder::DiskCalls made{now.files - last.files, now.renames - last.renames, now.fsyncs - last.fsyncs,
                                         now.bytes - last.bytes, now.seconds - last.seconds};
        last = now;
        auto& counts = figures.counts;
        counts["files written"] += made.files;
        counts["renames"] += made.renames;
        counts["fsyncs"] += made.fsyncs;
        counts["bytes written"] += made.bytes;
        counts["microseconds in disk calls"] += std::llround(made.seconds * 1e6);
        if (isFrame) ++counts["frames"];
        if (made.files > 0) ++counts[isFrame ? "frames that write" : "writes between frames and at the quit"];
        if (isFrame) counts["most fsyncs in one frame"] = std::max(counts["most fsyncs in one frame"], made.fsyncs);
        std::map<std::string, int> times;
        for (const std::string& name : DataFolder::TakeWritten()) ++times[name];
        for (const auto& [name, count] : times) {
            if (count < 2) continue;
            ++counts["files written twice or more in one frame"];
            counts["most writes of one file in one frame"] =
                std::max<int64_t>(counts["most writes of one file in one frame"], count);
        }
        return made;
    }
};

}  // namespace

Figures MeasureDisk(bool trace) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .durable = true});
    if (!trace) driver.print = [](std::string_view) {};
    driver.Run(kBefore, "the play-through's start");
    Figures figures;
    Tally tally{figures};
    // The first frames of the map after the launch: the one that loads it, whose scene's start writes, and the next.
    int mapFrames = 0;
    driver.runFrame = [&](App& app) {
        tally.Take(false);
        const bool wasMap = Scene::Name() == kMapScene;
        app.Step();
        const DataFolder::DiskCalls made = tally.Take(true);
        if (mapFrames == 0 && !wasMap && Scene::Name() == kMapScene) mapFrames = 1;
        if (mapFrames == 0 || mapFrames > 2) return;
        const std::string_view which = mapFrames++ == 1 ? "the frame that loads the map" : "the map's first frame";
        figures.counts[fmt::format("{}: files written", which)] = made.files;
        figures.counts[fmt::format("{}: fsyncs", which)] = made.fsyncs;
        figures.counts[fmt::format("{}: microseconds in disk calls", which)] = std::llround(made.seconds * 1e6);
    };
    driver.Run(kPlayThrough, "the play-through");
    driver.WithApp([&] { driver.GetApp().Quit(); });
    tally.Take(false);
    driver.Kill();
    return figures;
}

}  // namespace vireo::soak
