#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/base/Owned.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

constexpr const char* kChineseFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
/// The library measures in whole pixels, so everything is measured once, this large.
constexpr int kMeasuringSize = 1000;

/// A character that no face has is an empty box this wide, on the baseline and as high as a capital, with this much
/// room on either side; its line is as thick as a letter's stroke.
constexpr float kBoxWidth = 0.45f, kBoxHeight = 0.68f, kBoxBearing = 0.07f, kBoxLine = 0.07f;

/// The spaces beside the plain one: each stands for a space where no face has it.
constexpr char32_t kSpaces[] = {0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
                                0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000};

/// What is to draw as nothing where no face has it: a soft hyphen, the joiners, the marks of a direction, the
/// selectors of a style and the tags of an emoji.
bool DrawsAsNothing(char32_t code) {
    return code == 0xAD || code == 0x34F || code == 0x61C || (code >= 0x180B && code <= 0x180F) ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF ||
           (code >= 0xE0000 && code <= 0xE0FFF);
}

bool IsSpace(char32_t code) {
    return std::ranges::find(kSpaces, code) != std::end(kSpaces);
}

/// The empty box, rasterised so many pixels to the font size.
GlyphShape Box(int pixelSize) {
    const auto pixels = [pixelSize](float fraction) { return std::max(1, RoundToInt(fraction * pixelSize)); };
    const int line = pixels(kBoxLine);
    GlyphShape shape;
    shape.width = std::max(pixels(kBoxWidth), 2 * line + 1);
    shape.height = shape.top = std::max(pixels(kBoxHeight), 2 * line + 1);
    shape.left = pixels(kBoxBearing);
    shape.coverage.resize(static_cast<size_t>(shape.width) * shape.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const bool edge = x < line || y < line || x >= shape.width - line || y >= shape.height - line;
            shape.coverage[static_cast<size_t>(y) * shape.width + x] = edge ? 255 : 0;
        }
    }
    return shape;
}

/// The coverage of a rendered glyph, without the empty margins.
GlyphShape Trimmed(const SDL_Surface& surface, int penX, int baseline) {
    const auto row = [&](int y) { return static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4; };
    const auto hasInk = [](Uint32 pixel) { return pixel >> 24 != 0; };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* const begin = row(y);
        const Uint32* const end = begin + surface.w;
        const Uint32* const first = std::find_if(begin, end, hasInk);
        if (first == end) continue;
        const Uint32* const last =
            std::find_if(std::reverse_iterator(end), std::reverse_iterator(first + 1), hasInk).base();
        left = std::min(left, static_cast<int>(first - begin));
        right = std::max(right, static_cast<int>(last - begin));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};

    GlyphShape shape{right - left, bottom - top, left - penX, baseline - top};
    shape.coverage.reserve(static_cast<size_t>(shape.width) * shape.height);
    for (int y = top; y < bottom; ++y) {
        for (const Uint32* pixel = row(y) + left; pixel != row(y) + right; ++pixel) {
            shape.coverage.push_back(static_cast<uint8_t>(*pixel >> 24));
        }
    }
    return shape;
}

}  // namespace

/// One font file.
class Fonts::Face {
public:
    struct Metrics {
        bool exists;
        float advance, top;
    };

    explicit Face(std::string path) : m_path(std::move(path)) {}

    const Metrics& Measure(char32_t code) {
        if (const auto known = m_metrics.find(code); known != m_metrics.end()) return known->second;
        TTF_Font* font = Measuring();
        int top = 0, advance = 0;
        const bool exists = TTF_GlyphIsProvided32(font, code) &&
                            TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, &top, &advance) == 0;
        return m_metrics[code] = {exists, ToFraction(advance), ToFraction(top)};
    }

    /// The library's own kerning call reads only the old kind of table, but its measuring of a line reads them all.
    float Kerning(char32_t left, char32_t right) {
        const uint64_t pair = static_cast<uint64_t>(left) << 32 | right;
        if (const auto known = m_kerning.find(pair); known != m_kerning.end()) return known->second;
        return m_kerning[pair] =
                   ToFraction(Width({left, right}) - LetterWidth(left) - LetterWidth(right) + BarsWidth());
    }

    GlyphShape Rasterise(char32_t code, int pixelSize) {
        TTF_Font* font = Rasterising(pixelSize);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
        const Owned<SDL_Surface, SDL_FreeSurface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        if (!surface) return {};
        return Trimmed(*surface, std::max(0, -left), std::max(TTF_FontAscent(font), top));
    }

private:
    static float ToFraction(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

    using FontHandle = Owned<TTF_Font, TTF_CloseFont>;

    /// Between two bars, so that what a letter overhangs does not count.
    int Width(const std::u32string& letters) {
        int width = 0;
        TTF_SizeUTF8(Measuring(), EncodeUtf8(U'|' + letters + U'|').c_str(), &width, nullptr);
        return width;
    }

    int BarsWidth() {
        if (m_barsWidth < 0) m_barsWidth = Width({});
        return m_barsWidth;
    }

    int LetterWidth(char32_t code) {
        if (const auto known = m_letterWidths.find(code); known != m_letterWidths.end()) return known->second;
        return m_letterWidths[code] = Width({code});
    }

    /// From the file's bytes in memory: read from the file, each new glyph would cost a seek and a read or two.
    FontHandle Open(int pixelSize) {
        if (m_bytes.empty()) m_bytes = Files::Read(m_path);
        SDL_RWops* const bytes = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
        FontHandle font(TTF_OpenFontRW(bytes, 1, pixelSize));
        if (!font) throw Error("cannot open the font {}: {}", m_path, TTF_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        TTF_SetFontScriptName(font.get(), "Latn");  // kerning is listed by script
        return font;
    }

    /// The library forgets every glyph that it holds when a font changes its size, so measuring has a font of its own
    /// that never does.
    TTF_Font* Measuring() {
        if (!m_measuring) m_measuring = Open(kMeasuringSize);
        return m_measuring.get();
    }

    TTF_Font* Rasterising(int pixelSize) {
        if (!m_rasterising) {
            m_rasterising = Open(pixelSize);
            m_size = pixelSize;
        }
        if (std::exchange(m_size, pixelSize) != pixelSize) TTF_SetFontSize(m_rasterising.get(), pixelSize);
        return m_rasterising.get();
    }

    std::string m_path;
    /// Outlives the fonts that read it.
    std::string m_bytes;
    FontHandle m_measuring, m_rasterising;
    int m_size = 0;
    std::unordered_map<char32_t, Metrics> m_metrics;
    std::unordered_map<uint64_t, float> m_kerning;
    std::unordered_map<char32_t, int> m_letterWidths;
    int m_barsWidth = -1;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw Error("cannot draw text: {}", TTF_GetError());
    for (const char* name : {"title", "body"}) {
        m_faces.push_back(std::make_unique<Face>(fmt::format("{}/fonts/{}.ttf", Resources::Root(), name)));
    }
    if (Files::Exists(kChineseFont)) m_faces.push_back(std::make_unique<Face>(kChineseFont));
}

Fonts::~Fonts() {
    m_faces.clear();
    TTF_Quit();
}

Fonts::Face* Fonts::FaceWith(Font font, char32_t code) {
    if (FaceOf(font).Measure(code).exists) return &FaceOf(font);
    for (const auto& face : m_faces) {
        if (face->Measure(code).exists) return face.get();
    }
    return nullptr;
}

bool Fonts::Draws(char32_t code) {
    return code <= U' ' || IsSpace(code) || DrawsAsNothing(code) || FaceWith(Font::Body, code) != nullptr;
}

bool Fonts::DrawsAll(std::string_view utf8) {
    return std::ranges::all_of(DecodeUtf8(utf8), [this](char32_t code) { return Draws(code); });
}

float Fonts::Advance(Font font, char32_t code) {
    if (Face* face = FaceWith(font, code)) return face->Measure(code).advance;
    if (IsSpace(code)) return Advance(font, U' ');
    return DrawsAsNothing(code) ? 0 : kBoxWidth + 2 * kBoxBearing;
}

float Fonts::Kerning(Font font, char32_t left, char32_t right) {
    Face& face = FaceOf(font);
    return face.Measure(left).exists && face.Measure(right).exists ? face.Kerning(left, right) : 0;
}

float Fonts::CapHeight(Font font) {
    return FaceOf(font).Measure(U'H').top;
}

GlyphShape Fonts::Rasterise(Font font, char32_t code, int pixelSize) {
    if (Face* face = FaceWith(font, code)) return face->Rasterise(code, pixelSize);
    return IsSpace(code) || DrawsAsNothing(code) ? GlyphShape{} : Box(pixelSize);
}

}  // namespace vireo
