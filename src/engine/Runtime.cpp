#include "engine/Runtime.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/base/FrameCosts.h"
#include "engine/base/Log.h"
#include "engine/io/SaveFile.h"
#include "engine/io/net/Http.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/frame/Clockwork.h"
#include "engine/scene/frame/Stage.h"
#include "engine/time/WallClock.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Painter.h"

namespace vireo {
namespace {

using Clock = std::chrono::steady_clock;

/// After a hitch the game slows down for a moment rather than leaping ahead.
constexpr double kLongestStep = 1.0 / 20;
/// A new scene is shown once its components, and those that they created, have started.
constexpr int kFramesToSettle = 2;
/// Each thread that allocates would take an arena of its own, up to eight a core, and each arena keeps up to the heap's
/// slack of free memory at its top (`Renderer`): touring the map, the team server's workers and the threads that decode
/// pages came to 68 arenas holding 16 MB, nearly all of it free. They allocate little, and share these few.
constexpr int kHeapArenas = 4;

/// Sleeps out the rest of each frame where the display does not.
class Pacer {
public:
    /// Seconds since the last frame began. `atOnce` is for the frame after one that was not shown.
    double NextFrame(bool atOnce) {
        if (atOnce) m_due = Clock::now();
        const auto period = std::chrono::nanoseconds(1'000'000'000 / Screen::TargetFrameRate());
        // Waking a little early leaves the last moment to a display that keeps time itself.
        std::this_thread::sleep_until(m_due - std::chrono::milliseconds(1));
        const auto now = Clock::now();
        m_due = std::max(m_due + period, now + period / 2);
        return std::min(std::chrono::duration<double>(now - std::exchange(m_last, now)).count(), kLongestStep);
    }

private:
    Clock::time_point m_last = Clock::now();
    Clock::time_point m_due = m_last;
};

}  // namespace

Runtime::Runtime(int screenWidth, int screenHeight) {
    mallopt(M_ARENA_MAX, kHeapArenas);
    Screen::SetSize(screenWidth, screenHeight);
    // Made first, so that they are dropped last.
    Scheduler::Get();
    Stage::Get();
}

Runtime::~Runtime() {
    Stage::Get().Abandon();
}

void Runtime::RunFrame(double seconds) {
    Stage& stage = Stage::Get();
    Scheduler& scheduler = Scheduler::Get();
    scheduler.Advance(seconds);
    WallClock::Advance(seconds);
    const auto during = [](const char* what, auto&& run) {
        const CostStage cost(what);
        run();
    };
    during("starts", [&] { stage.StartComponents(); });
    during("input", [] { InputRouter::Get().Dispatch(); });
    during("updates", [&] { stage.Update(); });
    during("tasks", [&] { scheduler.StepTasks(); });
    during("late updates", [&] { stage.LateUpdate(); });
    during("frame-end calls", [&] { scheduler.RunFrameEndCalls(); });
    during("removals", [&] { stage.RemoveDoomed(); });
    ++m_framesInScene;
    during("scene load", [&] {
        if (stage.LoadRequestedScene()) m_framesInScene = 0;
    });
    // The journal is written before the next frame, and a kill from then on finds the frame whole; the rest is left
    // to the data folder's writer, which the next commit waits for.
    during("save writes", [] { AnySaveFile::Commit(DataFolder::CommitWait::ForTheJournal); });
}

void Runtime::Step() {
    {
        const CostStage cost("network replies");
        Http::Finish();
    }
    RunFrame(kFixedStep);
}

void Runtime::RunWindow(const std::string& title, Sprite icon) {
    Pacer pacer;
    // Opening a window and starting OpenGL take a while, so the first scene is laid out before, and the pages that it
    // shows are decoded meanwhile.
    while (m_framesInScene < kFramesToSettle) {
        Http::Poll();
        RunFrame(pacer.NextFrame(true));
    }
    // As on a window of the screen's size; on a smaller one the pages may be others, which are then read in turn.
    const float pixelScale = Screen::Height() / Screen::kCanvasHeight;
    m_display.reset();
    m_display = Display::OpenWindow(title, icon, Renderer::Foresee(Paint(pixelScale), pixelScale));
    Present();
    while (!InputRouter::Get().quitRequested) {
        const double seconds = pacer.NextFrame(m_framesInScene < kFramesToSettle);
        m_display->Poll(Input::Post);
        Http::Poll();
        RunFrame(seconds);
        Present();
    }
}

void Runtime::OpenWindow(const std::string& title, Sprite icon) {
    m_display.reset();
    m_display = Display::OpenWindow(title, icon);
}

void Runtime::Present() {
    if (!m_display || m_framesInScene < kFramesToSettle) return;
    const DrawList* frame = nullptr;
    {
        const CostStage cost("draw list");
        frame = &Paint(m_display->PixelScale());
    }
    m_display->Present(*frame);
    if (!std::exchange(m_hasPresented, true)) Log::Info("the first frame is on screen");
}

void Runtime::Quit() {
    Stage::Get().Quit();
    // The game leaves only once its last commit is durable.
    AnySaveFile::Commit();
}

const DrawList& Runtime::Paint(float pixelScale) {
    m_drawList.Reset(pixelScale, Scene::Root()->LocalRect());
    PaintScene(m_drawList);
    return m_drawList;
}

void Runtime::SavePicture(const std::string& pngPath) {
    if (!m_display) m_display = Display::OpenHidden();
    m_display->SavePicture(Paint(m_display->PixelScale()), pngPath);
}

}  // namespace vireo
