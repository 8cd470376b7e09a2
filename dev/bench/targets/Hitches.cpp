// The longest frames while things are shown for the first time.

#include <set>

#include "bench/Probes.h"
#include "bench/targets/BareLoop.h"
#include "bench/targets/WindowedGame.h"
#include "bot/Bot.h"
#include "core/popup/BaseUI.h"
#include "core/popup/UIManager.h"
#include "core/save/SaveManager.h"
#include "drive/Targets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Required.h"
#include "map/level/LoadingLayer.h"

namespace vireo::bench {
namespace {

/// A popup has swung open by then.
constexpr int kOpeningFrames = 16;
constexpr int kLevelsLoaded[] = {WindowedGame::kLateLevel, 2762, 4324};
/// Enough for the pages of a screen to be made into textures.
constexpr int kFramesSeenBeforeTapping = 30;
constexpr const char* kWednesday = "2026-03-04 10:00:00";
/// Of processor time on the main thread: a frame at 120 Hz.
constexpr double kScreenChangeCpuMs = 8.3;

void RunInto(Driver& driver, std::string_view scene) {
    driver.Until(scene, [&] { return Scene::Name() == scene; });
    driver.Wait(1);
}

/// Shows the splash screen, whose cost counts towards the launch.
void ShowSplash(WindowedGame& game) {
    game.GetDriver().Step(3);
    game.GetDriver().GetApp().Present();
}

Ref<LoadingLayer> ShowLoadingScreen() {
    return LoadingLayer::Create(Scene::Find("Canvas/UIRoot"));
}

/// Closes at once whatever has opened since `before`: a popup, and anything it opened over itself.
void CloseScreensSince(const List<Ref<Object>>& before) {
    for (const Ref<Object>& screen : UIManager::OpenScreens()) {
        if (!before.Contains(screen)) screen->Destroy();
    }
}

void ReturnToMap(Driver& driver) {
    Scene::Load("MainScene");
    driver.Step(2);
    driver.Run("dismiss");
}

/// Taps each button of the map that `tapped` does not hold yet.
void Tour(const char* date, std::set<std::string>& tapped, LongestFrame& longest) {
    WindowedGame game(WindowedGame::kLateLevel, date);
    Driver& driver = game.GetDriver();
    game.BootToMap();
    const auto isNew = [&](const Ref<Object>& button) { return tapped.insert(button->Path()).second; };
    while (true) {
        ReturnToMap(driver);
        const List<Ref<Object>> buttons = TappableObjects();
        const auto button = std::ranges::find_if(buttons, isNew);
        if (button == buttons.end()) return;
        driver.GetApp().Present();
        const Vec2 point = Required(TapPoint(*button), "a tappable button's point");
        game.Time(longest, (*button)->Name(), [&] {
            driver.Tap(point);
            driver.Step(kOpeningFrames);
        });
    }
}

}  // namespace

void MeasureScenes(Report& report) {
    WindowedGame game(WindowedGame::kLateLevel);
    Driver& driver = game.GetDriver();
    LongestFrame map, level;
    ShowSplash(game);
    game.Time(map, "from the splash screen", [&] { RunInto(driver, "MainScene"); });
    for (const int number : kLevelsLoaded) {
        driver.Run("dismiss");
        SaveManager::GetWalletData().curLevel = number;
        game.ShowFrames(kFramesSeenBeforeTapping);
        const std::string name = fmt::format("level {}", number);
        game.Time(level, name, [&] {
            ShowLoadingScreen()->EnterGame();
            RunInto(driver, "GameScene");
        });
        bot::PlayLevel(driver);
        game.ShowFrames(kFramesSeenBeforeTapping);
        game.Time(map, "after " + name, [&] {
            ShowLoadingScreen()->EnterMain();
            RunInto(driver, "MainScene");
        });
    }
    map.AddTo(report, "loading the map");
    level.AddTo(report, "loading a level");
    const LongestFrame& worst = map.cpuMs >= level.cpuMs ? map : level;
    report.AtMost("Longest main-thread frame of a screen change", worst.cpuMs, kScreenChangeCpuMs, "ms",
                  worst.CpuDetails());
}

void MeasureTour(Report& report) {
    std::set<std::string> tapped;
    LongestFrame longest;
    for (const char* date : {WindowedGame::kSaturday, kWednesday}) Tour(date, tapped, longest);
    longest.AddTo(report, "tapping each button of the map");

    const double peak = PeakMegabytes();
    WindowedGame game(WindowedGame::kLateLevel);
    game.BootToMap();
    ComparePeakMemory(report, "touring the map", peak, RunBareLoop(game.GetDriver().GetApp().Paint(), 1));
}

void MeasurePopups(Report& report) {
    // Finding the popups builds them all, so that is left to an app of its own.
    List<std::string> popups;
    Driver().WithApp([&] {
        popups = Templates::All();
        std::erase_if(popups,
                      [](const std::string& path) { return !Templates::Prototype(path).GetComponent<BaseUI>(); });
    });

    WindowedGame game(WindowedGame::kLateLevel);
    Driver& driver = game.GetDriver();
    game.BootToMap();
    // Some complain that nobody has told them what to show.
    driver.Errors().Allow("");
    LongestFrame longest;
    const List<Ref<Object>> map = UIManager::OpenScreens();
    for (const std::string& path : popups) {
        driver.GetApp().Present();
        CallAfter(AppOwner(), 0, [&] { Instantiate(path, Global().UIRoot); });
        game.Time(longest, path, [&] { driver.Step(kOpeningFrames); });
        CloseScreensSince(map);
        driver.Step();
    }
    longest.AddTo(report, "opening each popup");
}

}  // namespace vireo::bench
