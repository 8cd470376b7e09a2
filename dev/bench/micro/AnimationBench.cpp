// What tweens and effects cost a run that draws nothing.

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/Engine.h"

namespace vireo {
namespace {

/// From its making to its last call.
void ShortTween(benchmark::State& state) {
    Driver driver;
    driver.LaunchBare();
    const Ref<Object> box = CreateObject("box");
    for (auto _ : state) {
        const Tween tween = Tween(box).Scale(1.2f, 0.05f).Then().Scale(1, 0.05f).Call([] {});
        while (tween.IsRunning()) driver.Step();
    }
}
BENCHMARK(ShortTween)->Unit(benchmark::kMicrosecond);

/// With the frame in which it goes again.
void InstantiateEffect(benchmark::State& state, const char* path) {
    Driver driver;
    driver.LaunchBare();
    Instantiate(path)->Destroy();
    for (auto _ : state) {
        Instantiate(path)->Destroy();
        driver.Step();
    }
}
BENCHMARK_CAPTURE(InstantiateEffect, crate, "effect/BoxItem_done")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(InstantiateEffect, rocket, "effect/RocketLine_13")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vireo
