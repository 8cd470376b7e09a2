#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace vireo {

/// A character with what the tags around it say.
struct Letter {
    char32_t code;
    float size;
    std::optional<Color> colour;
};

/// Decodes a text. When it is `rich`, <color=…> and <size=…> tags are obeyed; anything that is no such tag is text.
std::vector<Letter> ReadRichText(std::string_view text, float fontSize, bool rich);

}  // namespace vireo
