#pragma once

#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Everything besides the text itself that decides where letters go.
struct TextStyle {
    Font font;
    float fontSize;
    Align align;
    bool wrap, fit, rich;
    float lineSpacing;
    float outline;
    /// The room; a side of 0 sets no limit.
    Vec2 box;
    /// Wrapped lines are made as even as the room allows, so that the last does not hold a word or two alone.
    bool balance = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box, whose bottom left corner is the origin.
struct SetLetters {
    /// Their sizes are after shrinking.
    std::vector<Letter> letters;
    /// On the baseline: the start of each letter, and then the end of the text.
    std::vector<Vec2> pens;
    /// What the text was shrunk by to fit.
    float scale = 1;
    /// The room that it wants at its full size.
    Vec2 preferredSize;
};

SetLetters Typeset(std::string_view text, const TextStyle& style);

/// Spaces, line breaks and other characters without ink.
inline bool IsBlank(char32_t code) {
    return code <= U' ';
}

}  // namespace vireo
