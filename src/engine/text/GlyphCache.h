#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace vireo {

/// A white glyph on a page. It keeps its page alive, so it stays good when the cache starts afresh.
struct Glyph {
    std::shared_ptr<Texture> page;  ///< empty for a space
    Rect uv;
    /// About the pen's place on the baseline, in fractions of the font size.
    Rect box;
};

/// Packs the glyphs of all texts onto a few shared pages.
class GlyphCache {
public:
    /// `outline`, a fraction of the font size, swells the glyph on all sides.
    Glyph Get(Font font, char32_t code, int pixelSize, float outline);

    /// The size to rasterise a glyph at that is shown this many pixels large. There are few such sizes, so that a
    /// text which grows is not rasterised in every frame.
    static int RasterSize(float shownPixels);
    /// The same for an outline, which needs no sharpening: a soft shape under its letter, rasterised at the size shown.
    static int OutlineRasterSize(float shownPixels);

private:
    /// A row of a page, filled from the left with glyphs of about its height.
    struct Shelf {
        int top, height, used;
    };

    Glyph Pack(const GlyphShape& shape, int pixelSize);
    Shelf& ShelfFor(int width, int height);
    void StartPage();

    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::shared_ptr<Texture> m_page;
    std::vector<Shelf> m_shelves;
    int m_pageCount = 0;
};

}  // namespace vireo
