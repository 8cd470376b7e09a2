#include "engine/text/GlyphCache.h"

#include "engine/base/AppLocal.h"
#include "engine/base/FrameCosts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vireo {
namespace {

/// Small enough that starting a page holds no frame up.
constexpr int kPageWidth = 1024, kPageHeight = 512;
constexpr int kMostPages = 4;
/// Clear pixels around a glyph, for filtering to fade into.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr int kOutlineStepsPerPixel = 2;

constexpr float kSizesPerOctave = 3;
constexpr float kSmallestSize = 12, kLargestSize = 320;
/// Small glyphs are rasterised up to twice as large as shown: filtered down, they are sharp between pixels too.
constexpr float kOversampling = 1.58f;
constexpr float kOversampleUpTo = 80;

bool IsInterior(const GlyphShape& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return false;
    const uint8_t* at = &shape.coverage[y * shape.width + x];
    return (at[0] & at[-1] & at[1] & at[-shape.width] & at[shape.width]) == 255;
}

/// A disc of so many rows, each in lanes of 16: what the disc adds to a coverage and what it takes away, so that
/// a stamp is `coverage + raise - lower`, saturated at 0 and 255, as an out-of-reach lane is (raise 0, lower 255).
struct StampRows {
    static constexpr int kLanes = 16;
    int side = 0, chunks = 0;
    std::vector<uint8_t> raise, lower;
};

StampRows DiscOf(float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    StampRows disc;
    disc.side = 2 * reach + 1;
    disc.chunks = (disc.side + StampRows::kLanes - 1) / StampRows::kLanes;
    const size_t width = static_cast<size_t>(disc.chunks) * StampRows::kLanes;
    disc.raise.assign(width * disc.side, 0);
    disc.lower.assign(width * disc.side, 255);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const int depth = RoundToInt((radius - std::hypot(x, y)) * 255);
            const size_t at = (y + reach) * width + x + reach;
            disc.raise[at] = static_cast<uint8_t>(std::clamp(depth, 0, 255));
            disc.lower[at] = static_cast<uint8_t>(std::clamp(-depth, 0, 255));
        }
    }
    return disc;
}

/// Raises 16 pixels to the stamp of `coverage` where it is higher.
void StampLanes(uint8_t* out, const uint8_t* raise, const uint8_t* lower, uint8_t coverage) {
#if defined(__SSE2__)
    const __m128i stamped = _mm_subs_epu8(_mm_adds_epu8(_mm_set1_epi8(static_cast<char>(coverage)),
                                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(raise))),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower)));
    const __m128i* at = reinterpret_cast<const __m128i*>(out);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_max_epu8(_mm_loadu_si128(at), stamped));
#else
    for (int lane = 0; lane < StampRows::kLanes; ++lane) {
        const int stamped = std::max(std::min(coverage + raise[lane], 255) - lower[lane], 0);
        out[lane] = static_cast<uint8_t>(std::max<int>(out[lane], stamped));
    }
#endif
}

/// Stamps a soft-edged disc on every pixel of the glyph's edge, which rounds the corners.
GlyphShape Swollen(const GlyphShape& shape, float radius) {
    const StampRows disc = DiscOf(radius);
    const int reach = disc.side / 2;
    const size_t discWidth = static_cast<size_t>(disc.chunks) * StampRows::kLanes;

    GlyphShape swollen{shape.width + 2 * reach, shape.height + 2 * reach, shape.left - reach, shape.top + reach};
    const size_t pixels = static_cast<size_t>(swollen.width) * swollen.height;
    // The lanes of the last row's stamps may reach past the end; they leave what they touch as it was.
    swollen.coverage.resize(pixels + discWidth);
    const auto stamp = [&](int x, int y, uint8_t coverage) {
        for (int row = 0; row < disc.side; ++row) {
            uint8_t* out = &swollen.coverage[(y + row) * swollen.width + x];
            const size_t from = row * discWidth;
            for (int chunk = 0; chunk < disc.chunks; ++chunk) {
                const size_t lane = chunk * StampRows::kLanes;
                StampLanes(out + lane, &disc.raise[from + lane], &disc.lower[from + lane], coverage);
            }
        }
    };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (IsInterior(shape, x, y)) {
                swollen.coverage[(y + reach) * swollen.width + x + reach] = 255;
            } else if (const uint8_t coverage = shape.coverage[y * shape.width + x]) {
                stamp(x, y, coverage);
            }
        }
    }
    swollen.coverage.resize(pixels);
    return swollen;
}

/// One of a few sizes, so that a text which grows is not rasterised in every frame.
int StepUp(float wanted) {
    const float bounded = wanted > kSmallestSize ? std::min(wanted, kLargestSize) : kSmallestSize;
    return RoundToInt(std::exp2(std::ceil(std::log2(bounded) * kSizesPerOctave) / kSizesPerOctave));
}

}  // namespace

int GlyphCache::RasterSize(float shownPixels) {
    return StepUp(std::max(shownPixels, std::min(shownPixels * kOversampling, kOversampleUpTo)));
}

int GlyphCache::OutlineRasterSize(float shownPixels) {
    return StepUp(shownPixels);
}

Glyph GlyphCache::Get(Font font, char32_t code, int pixelSize, float outline) {
    const uint64_t steps = RoundToInt(std::min(Clamp01(outline), 0.5f) * pixelSize * kOutlineStepsPerPixel);
    const uint64_t key =
        static_cast<uint64_t>(font) << 56 | steps << 44 | static_cast<uint64_t>(pixelSize) << 32 | code;
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
    const CostStage cost("new glyphs");

    const GlyphShape shape = AppLocal<Fonts>().Rasterise(font, code, pixelSize);
    if (shape.coverage.empty()) return m_glyphs[key];
    if (!steps) return m_glyphs[key] = Pack(shape, pixelSize);
    const GlyphShape swollen = [&] {
        const CostStage swelling("swelling outlines");
        return Swollen(shape, static_cast<float>(steps) / kOutlineStepsPerPixel);
    }();
    return m_glyphs[key] = Pack(swollen, pixelSize);
}

Glyph GlyphCache::Pack(const GlyphShape& shape, int pixelSize) {
    const int width = shape.width + 2 * kMargin, height = shape.height + 2 * kMargin;
    if (width > kPageWidth || height > kPageHeight) return {};
    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.used, shelf.used + width);

    Bitmap& bitmap = m_page->Edit({shelf.top, shelf.top + height});
    const uint8_t* in = shape.coverage.data();
    for (int y = 0; y < shape.height; ++y) {
        Pixel* out = &bitmap.At(left + kMargin, shelf.top + kMargin + y);
        for (int x = 0; x < shape.width; ++x, ++in) out[x] = {*in, *in, *in, *in};
    }

    const Vec2 corner(shape.left - kMargin, shape.top + kMargin - height);
    const Vec2 page(kPageWidth, kPageHeight);
    const float em = pixelSize;
    return {m_page,
            {Vec2(left, shelf.top + height) / page, Vec2(left + width, shelf.top) / page},
            {corner / em, (corner + Vec2(width, height)) / em}};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        const bool suits = shelf.height >= rounded && shelf.height <= rounded * 3 / 2;
        if (suits && shelf.used + width <= kPageWidth) return shelf;
    }
    const auto bottom = [&] { return m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height; };
    if (!m_page || bottom() + rounded > kPageHeight) StartPage();
    return m_shelves.emplace_back(Shelf{bottom(), rounded, 0});
}

void GlyphCache::StartPage() {
    if (m_pageCount == kMostPages) {
        m_glyphs.clear();
        m_pageCount = 0;
    }
    ++m_pageCount;
    m_page = std::make_shared<Texture>(Bitmap(kPageWidth, kPageHeight), Texture::Colours::GreysOnly);
    m_shelves.clear();
}

}  // namespace vireo
