/*
 * Typesets a text once, keeps the result, and draws it as quads of cached glyphs. `CurrentLayout`
 * is the one way to the layout, for measuring, carets and drawing alike, and typesets again only
 * when the text or its style differs from what was kept. Stamps depend on the size on screen as
 * well, so `Draw` makes them anew when that size changes, while the letters keep their places.
 */
#include "engine/ui/Text.h"

#include "engine/base/AppLocal.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typesetter.h"

namespace vireo {

DEFINE_COMPONENT(Text)

namespace {

/// A caret's reach about the baseline, in fractions of the font size.
constexpr float kCaretBelow = 0.2f, kCaretAbove = 0.9f;

/// A glyph in its place in the text's box.
struct Stamp {
    Glyph glyph;
    std::optional<Color> colour;
};

void DrawStamps(DrawList& list, Pen pen, const std::vector<Stamp>& stamps, Vec2 offset, Color colour) {
    pen.transform.origin = pen.transform * offset;
    for (const auto& [glyph, ownColour] : stamps) {
        // A letter with a colour of its own keeps it whatever the tint; the pen's alpha still
        // fades it.
        list.AddQuad(pen, *glyph.page, glyph.box, glyph.uv, ownColour.value_or(colour));
    }
}

}  // namespace

struct Text::Layout {
    std::string text;
    TextStyle style;
    SetLetters set;
    /// The sizes at which the stamps were rasterised.
    int faceSize = 0, outlineSize = 0;
    std::vector<Stamp> faces, outlines;

    float ShownSize() const { return style.fontSize * set.scale; }

    void Rasterise(int newFaceSize, int newOutlineSize) {
        faceSize = newFaceSize;
        outlineSize = newOutlineSize;
        faces.clear();
        outlines.clear();
        // All the faces first and then all the outlines, as the font changes its size between the two.
        for (size_t i = 0; i < set.letters.size(); ++i) {
            if (!IsBlank(set.letters[i].code)) AddStamp(faces, i, faceSize, 0, set.letters[i].colour);
        }
        for (size_t i = 0; i < set.letters.size(); ++i) {
            if (!IsBlank(set.letters[i].code))
                AddStamp(outlines, i, outlineSize, style.outline * set.scale, std::nullopt);
        }
    }

    void AddStamp(std::vector<Stamp>& stamps, size_t index, int textSize, float outline,
                  std::optional<Color> colour) const {
        const Letter& letter = set.letters[index];
        // Letters may differ in size within one text: with a text size of 40 for a shown size of
        // 20, a letter of size 30 is rasterised at 60. The cap is the size that the cache gives
        // for an endless one.
        const int size = std::min(RoundToInt(textSize * letter.size / ShownSize()), GlyphCache::RasterSize(INFINITY));
        Glyph glyph = AppLocal<GlyphCache>().Get(style.font, letter.code, std::max(size, 1), outline / letter.size);
        if (!glyph.page) return;
        // The glyph's box comes in fractions of the letter's size, from its pen position.
        glyph.box = {set.pens[index] + glyph.box.min * letter.size, set.pens[index] + glyph.box.max * letter.size};
        stamps.push_back({std::move(glyph), colour});
    }
};

Text::Text() = default;
Text::~Text() = default;

Text::Layout& Text::CurrentLayout() {
    const LineBalance lines = balance ? LineBalance::Even : LineBalance::NoLoneWord;
    // The rectangle's size is part of the style, so resizing the object also lays the text out
    // anew. Colours and the shadow are not, as they are applied while drawing.
    const TextStyle style{font, fontSize, align, wrap, fit, rich, lineSpacing, outline, LocalRect().Size(), lines};
    if (!m_layout || m_layout->text != text || m_layout->style != style) {
        m_layout = std::make_unique<Layout>(Layout{text, style, Typeset(text, style)});
    }
    return *m_layout;
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const Letter& letter : ReadRichText(text, fontSize, rich)) codes += letter.code;
    return EncodeUtf8(codes);
}

Vec2 Text::PreferredSize() {
    return CurrentLayout().set.preferredSize;
}

Rect Text::CaretAt(int index) {
    const Layout& layout = CurrentLayout();
    const int last = static_cast<int>(layout.set.letters.size());
    // There is one pen more than there are letters: the last is where a caret after the whole text
    // stands. An index out of range goes to the nearer end.
    const Vec2 pen = LocalRect().min + layout.set.pens[std::clamp(index, 0, last)];
    return {pen - Vec2(0, kCaretBelow * layout.ShownSize()), pen + Vec2(0, kCaretAbove * layout.ShownSize())};
}

int Text::IndexAt(Vec2 local) {
    // The nearest line first, then the nearest place on it.
    const auto distance = [&](int index) {
        const Vec2 apart = glm::abs(CaretAt(index).Centre() - local);
        return std::pair(apart.y, apart.x);
    };
    int nearest = 0;
    for (int i = static_cast<int>(CurrentLayout().set.letters.size()); i > 0; --i) {
        // Only a strictly smaller distance wins, so of two equally near places 0 is kept, or else
        // the higher index, which was tried first.
        if (distance(i) < distance(nearest)) nearest = i;
    }
    return nearest;
}

void Text::Draw(DrawList& list, const Pen& pen) {
    if (text.empty() || fontSize <= 0) return;
    Layout& layout = CurrentLayout();
    // The larger of the two axes counts, so that a text stretched one way is still rasterised
    // finely enough for it.
    const float zoom = std::max(glm::length(pen.transform.x), glm::length(pen.transform.y)) * list.PixelScale();
    const float shown = layout.ShownSize() * zoom;
    const int faceSize = GlyphCache::RasterSize(shown);
    // Without an outline, a shadow is the face itself.
    const int outlineSize = outline > 0 ? GlyphCache::OutlineRasterSize(shown) : faceSize;
    // A fresh layout has sizes of 0 and no stamps, so its first drawing fills them here.
    if (faceSize != layout.faceSize || outlineSize != layout.outlineSize) layout.Rasterise(faceSize, outlineSize);

    // The tint colours the letters only; the outline just fades with it.
    Pen fading = pen;
    fading.tint = kWhite.WithAlpha(pen.tint.a);
    const Vec2 corner = LocalRect().min;
    // From back to front: shadow, outline, letters.
    if (shadow != 0)
        DrawStamps(list, fading, layout.outlines, corner - Vec2(0, shadow * layout.set.scale), outlineColor);
    if (outline > 0) DrawStamps(list, fading, layout.outlines, corner, outlineColor);
    // The alpha is already in the fading pen; left in this colour too, it would count twice.
    DrawStamps(list, fading, layout.faces, corner, pen.tint.WithAlpha(1));
}

}  // namespace vireo
