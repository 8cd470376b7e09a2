#pragma once

#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace vireo {

/// How wrapped lines share the words.
enum class LineBalance {
    /// Each line takes all the words that it has room for.
    Greedy,
    /// The same, unless that leaves one word alone on the last line: then as `Even`.
    NoLoneWord,
    /// As even as the room allows, so that the last does not hold a word or two alone.
    Even,
};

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
    LineBalance balance = LineBalance::Greedy;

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
