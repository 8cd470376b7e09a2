#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Containers.h"
#include "engine/ui/Text.h"

namespace vireo {

/// A glyph's coverage, 0 to 255, row by row from the top left.
struct GlyphShape {
    int width = 0, height = 0;
    /// From the pen's place on the baseline to the top left corner, y up.
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

/// The app's typefaces; each file is opened at first use. A character that a font lacks comes from the other one, then
/// from the Chinese fallback. One that none has shows as an empty box, one box a character, unless it is a space
/// (drawn as the font's own) or a character that is to draw as nothing, such as a joiner (drawn as nothing). Measures
/// are fractions of the font size.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Whether a face has the character, so that it draws as itself rather than as a box. Spaces and what is to draw
    /// as nothing always do.
    bool Draws(char32_t code);
    /// Whether every character of the UTF-8 text draws as itself.
    bool DrawsAll(std::string_view utf8);
    float Advance(Font font, char32_t code);
    float Kerning(Font font, char32_t left, char32_t right);
    float CapHeight(Font font);
    GlyphShape Rasterise(Font font, char32_t code, int pixelSize);

private:
    class Face;
    Face& FaceOf(Font font) { return *m_faces[static_cast<int>(font)]; }
    /// The first face that has the character, the font's own before the others; none when no face has it.
    Face* FaceWith(Font font, char32_t code);

    List<std::unique_ptr<Face>> m_faces;
};

}  // namespace vireo
