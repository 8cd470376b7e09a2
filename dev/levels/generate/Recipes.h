#pragma once

#include <span>
#include <string_view>

#include "board/level/Footprints.h"
#include "levels/Things.h"

namespace vireo::levels {

/// How a kind is laid out, in the order in which a level's kinds take their turns.
enum class Layout {
    Blocks,  ///< Rectangles in mirrored rows, towers or steps.
    Heap,    ///< A pattern of standing things, low on the board.
    Perch,   ///< Single pieces near the top.
    Cover,   ///< A pattern over plain pieces.
    Patch,   ///< A small piece of floor in the open.
    Floor,   ///< A pattern under anything.
    Sprout,  ///< A pattern on the floor that is already laid.
    Drape,   ///< Rectangles over what is already there.
};

/// What a kind brings to a level. No two kinds of one level share a role.
enum Role : unsigned {
    kNoRole = 0,
    kFlooring = 1 << 0,
    kLoose = 1 << 1,  ///< Goal pieces, placed or thrown: a throw can destroy any other.
    kTough = 1 << 2,  ///< Needs special pieces.
    kCovering = 1 << 3,
    kSettled = 1 << 4,  ///< Dispensers, and what must get past them to the bottom.
    kAid = 1 << 5,      ///< Has no goal of its own.
    kLine = 1 << 6,
    kPicky = 1 << 7,  ///< Wants certain colours.
};

struct Span {
    int least = 0;
    int most = 0;
};

struct Recipe {
    std::string_view thing;
    Layout layout;
    int weight;  ///< How often it is chosen; 0 for what only accompanies another.
    unsigned roles;
    Span count;                             ///< Of cells in a pattern, of rectangles otherwise.
    Span amount = {};                       ///< Its strength, its own count, or how many its goal asks for.
    std::span<const Footprint> sizes = {};  ///< For a kind without a footprint of its own.
    std::string_view companion = {};

    const Thing& What() const { return *FindThing(thing); }
};

std::span<const Recipe> AllRecipes();
const Recipe& RecipeFor(std::string_view thing);

}  // namespace vireo::levels
