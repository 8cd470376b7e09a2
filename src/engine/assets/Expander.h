#pragma once

#include "engine/assets/Markup.h"

namespace vireo::markup {

/// The `Define`s and `Style`s of the kit, or of one file.
struct Definitions {
    std::map<std::string, Element, std::less<>> tags, styles;

    /// Moves the definitions out of `elements`.
    void TakeFrom(List<Element>& elements);
};

/// Works out repeats, conditions, defined tags and styles, leaving only objects, components and includes.
List<Element> Expand(const List<Element>& elements, const Definitions& own, const Definitions& kit);

/// True for a tag that adds a component to the enclosing object rather than making an object.
bool IsComponentTag(std::string_view tag);

}  // namespace vireo::markup
