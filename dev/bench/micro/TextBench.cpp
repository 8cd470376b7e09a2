// What new glyphs cost, as a popup full of outlined type brings them.

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Text.h"

namespace vireo {
namespace {

constexpr std::u32string_view kLetters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Each letter at so many pixels, with an outline of so many hundredths of that. A button's letters are shown about
/// 50 pixels large: their faces are rasterised at 80, their outline at 50. The font library keeps the glyphs that it
/// has rendered at its size until the size changes, so every other round is a pixel larger: else all rounds but the
/// first would measure that library's cache.
void NewGlyphs(benchmark::State& state) {
    const int pixels = static_cast<int>(state.range(0));
    const float outline = static_cast<float>(state.range(1)) / 100;
    Driver driver;
    driver.LaunchBare();
    int round = 0;
    for (auto _ : state) {
        GlyphCache cache;
        const int size = pixels + round++ % 2;
        for (const char32_t code : kLetters) benchmark::DoNotOptimize(cache.Get(Font::Title, code, size, outline));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kLetters.size()));
}
BENCHMARK(NewGlyphs)->Args({80, 0})->Args({80, 8})->Args({50, 8})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vireo
