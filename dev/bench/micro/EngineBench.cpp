// What a frame and a new screen cost. Figures mean something only in a release build.

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/ui/Painter.h"

namespace vireo {
namespace {

constexpr const char* kScreen = "dev/Widgets";

/// A running app that shows so many turning sprites, every tenth with a label.
class BusyScene {
public:
    explicit BusyScene(int sprites) {
        constexpr int kColumns = 9, kRows = 17, kColours = 5, kLabelEvery = 10;
        constexpr float kCell = 80;
        m_driver.LaunchBare();
        const Ref<Object> root = CreateObject("sprites");
        for (int i = 0; i < sprites; ++i) {
            const Ref<Image> image = CreateObject("sprite", root)->AddComponent<Image>();
            image->SetSprite(fmt::format("element/color{}", i % kColours + 1));
            image->SetLocalPosition(Vec2(i % kColumns - kColumns / 2, i / kColumns % kRows - kRows / 2) * kCell);
            Tween(image).RotateBy(360, 2).Loops(-1);
            if (i % kLabelEvery == 0) CreateObject("label", image)->AddComponent<Text>()->SetText(i);
        }
        Step();
    }

    void Step() { m_driver.Step(); }
    const DrawList& Paint() {
        m_list.Reset(1);
        PaintScene(m_list);
        return m_list;
    }

private:
    Driver m_driver;
    DrawList m_list;
};

void FrameLogic(benchmark::State& state) {
    BusyScene scene(state.range());
    for (auto _ : state) scene.Step();
}
BENCHMARK(FrameLogic)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void FrameTriangles(benchmark::State& state) {
    BusyScene scene(state.range());
    state.counters["batches"] = scene.Paint().Batches().size();
    for (auto _ : state) benchmark::DoNotOptimize(scene.Paint().Vertices().data());
}
BENCHMARK(FrameTriangles)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

/// The walk of the scene that each frame's drawing and each hit test make.
void ShownGraphics(benchmark::State& state) {
    BusyScene scene(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(ListShownGraphics().data());
}
BENCHMARK(ShownGraphics)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void WholeFrame(benchmark::State& state) {
    BusyScene scene(state.range());
    const auto display = Display::OpenHidden();
    display->Present(scene.Paint());
    for (auto _ : state) {
        scene.Step();
        display->Present(scene.Paint());
    }
}
BENCHMARK(WholeFrame)->Arg(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// With the frame in which the screen starts and goes again.
void InstantiateScreen(benchmark::State& state) {
    BusyScene scene(0);
    Instantiate(kScreen)->Destroy();
    for (auto _ : state) {
        Instantiate(kScreen)->Destroy();
        scene.Step();
    }
}
BENCHMARK(InstantiateScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vireo
