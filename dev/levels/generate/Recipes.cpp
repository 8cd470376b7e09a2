/*
 * Holds the constant table from which a generated level takes its kinds: how each is laid out, how
 * often it is chosen, how much of it there is and which roles it fills. The rows refer to the
 * footprint lists above them, so a row and the sizes it offers stay valid for the whole run.
 * Callers either walk the whole table or look up one row by its exact name. A companion is given
 * by name too, and has a row of its own.
 */
#include "levels/generate/Recipes.h"

#include <algorithm>

namespace vireo::levels {
namespace {

using enum Layout;

// The recipes keep spans of these lists, not copies, so the lists need static storage and must
// stand before kRecipes. Each direction of a piece is an entry of its own.
constexpr Footprint kPairs[] = {{2, 1}, {1, 2}};
constexpr Footprint kRulers[] = {{3, 1}, {4, 1}, {1, 3}, {1, 4}};
constexpr Footprint kSheets[] = {{2, 2}, {3, 2}, {2, 3}, {4, 2}, {1, 4}, {3, 3}, {5, 2}, {4, 1}};
// Shallow, because an emptied cell stays shut and only a special piece reaches past it.
constexpr Footprint kCupboards[] = {{1, 3}, {1, 4}, {1, 5}, {3, 1}, {4, 1}, {5, 1}, {2, 2}, {3, 2}};
constexpr Footprint kPipes[] = {{4, 1}, {1, 4}, {1, 5}, {3, 2}, {3, 3}, {5, 2}, {4, 3}, {7, 1}};
constexpr Footprint kBarriers[] = {{1, 2}, {1, 3}, {1, 5}, {2, 1}, {3, 1}, {4, 2}};
constexpr Footprint kWindows[] = {{3, 2}, {3, 3}, {2, 3}, {4, 2}, {4, 3}, {5, 2}, {5, 3}};

// The fields go by position, so an empty {} holds the place of one that is skipped: mud needs two
// of them before its companion. The unit of the count follows the layout: crate asks for 8 to 28
// cells, ice for 1 to 4 rectangles out of kSheets. Roles are bits, so hat takes three at once,
// while kNoRole shares none with any other row. Energyball and mushroom have weight 0 because
// energy and mud bring them along.
constexpr Recipe kRecipes[] = {
    {"crate", Heap, 16, kNoRole, {8, 28}, {1, 3}},
    {"colourbox", Heap, 5, kPicky, {6, 16}, {1, 2}},
    {"stone", Heap, 5, kTough, {4, 14}, {1, 2}},
    {"claw", Heap, 4, kLoose, {10, 26}},
    {"teacup", Heap, 3, kLoose | kPicky, {6, 16}},
    {"vase", Heap, 4, kLoose, {6, 20}},
    {"shell", Heap, 3, kLoose, {6, 20}},
    {"bear", Heap, 4, kLoose | kTough, {4, 12}, {1, 3}},
    {"ringbox", Heap, 3, kLoose, {5, 14}},
    {"flowerpot", Heap, 3, kLoose | kFlooring, {3, 8}},
    {"rock", Heap, 3, kLoose | kTough, {4, 12}},
    {"oven", Heap, 3, kLoose, {6, 18}, {1, 2}},
    {"lantern", Heap, 3, kLoose, {5, 14}},
    {"pizza", Heap, 3, kLoose, {4, 10}},
    {"honey", Heap, 3, kLoose | kCovering, {3, 7}},
    {"bag", Heap, 2, kAid, {2, 6}},
    {"rocketbox", Heap, 2, kAid, {3, 7}},
    {"coin", Heap, 0, kLoose, {14, 32}},
    {"energyball", Heap, 0, kNoRole, {6, 12}},
    {"chick", Perch, 4, kLoose | kSettled, {2, 3}, {3, 6}},
    {"monster", Perch, 2, kLoose | kSettled, {2, 2}, {2, 4}},

    {"toaster", Blocks, 4, kSettled, {4, 9}, {18, 40}},
    {"cookiebox", Blocks, 3, kSettled, {4, 8}, {18, 36}},
    {"coffee", Blocks, 2, kSettled | kTough, {4, 8}, {6, 14}},
    {"hat", Blocks, 3, kSettled | kLoose | kPicky, {4, 7}, {12, 21}},
    {"carrotpot", Blocks, 3, kSettled | kLoose, {4, 7}, {9, 18}},
    {"flowerbed", Blocks, 3, kSettled | kFlooring, {4, 7}, {9, 18}},
    {"ruler", Blocks, 4, kLine, {2, 6}, {}, kRulers},
    {"steelruler", Blocks, 2, kLine | kTough, {2, 4}, {}, kRulers},
    {"cannon", Blocks, 2, kAid | kLine | kCovering | kPicky, {2, 2}, {10, 18}, kPairs},
    {"carpetbox", Blocks, 2, kFlooring | kLine | kSettled, {2, 4}, {}, kPairs},
    {"cupboard", Blocks, 4, kNoRole, {1, 4}, {}, kCupboards},
    {"ice", Blocks, 4, kNoRole, {1, 4}, {}, kSheets},
    {"gun", Blocks, 3, kLine, {1, 2}, {}, kPipes},
    {"macaroon", Blocks, 3, kLine, {1, 2}, {}, kPipes},
    {"barrier", Blocks, 3, kLine, {2, 6}, {}, kBarriers},
    {"books", Blocks, 4, kNoRole, {2, 6}},
    {"fridge", Blocks, 4, kPicky, {2, 4}},
    {"turf", Blocks, 3, kFlooring, {1, 2}},
    {"trunk", Blocks, 3, kTough, {1, 4}},
    {"firework", Blocks, 3, kPicky, {1, 2}},
    {"henhouse", Blocks, 3, kLoose | kSettled, {1, 2}},
    {"lamp", Blocks, 3, kPicky, {1, 2}},
    {"basket", Blocks, 3, kTough, {2, 4}},
    {"popcorn", Blocks, 3, kLoose, {1, 3}},
    {"cactus", Blocks, 3, kNoRole, {1, 3}},
    {"duck", Blocks, 3, kLoose, {2, 4}},
    {"alien", Blocks, 2, kLoose | kTough, {1, 2}},
    {"fruit", Blocks, 2, kTough, {1, 2}},
    {"energy", Blocks, 2, kLoose, {1, 2}, {3, 6}, {}, "energyball"},

    {"jam", Cover, 5, kCovering, {10, 28}},
    {"roof", Cover, 3, kCovering | kTough, {8, 20}},
    {"cage", Cover, 4, kCovering | kAid, {4, 12}, {1, 2}},
    {"window", Drape, 3, kCovering | kAid, {1, 2}, {12, 24}, kWindows},
    {"grass", Floor, 14, kFlooring, {14, 56}, {1, 2}},
    {"lfloor", Floor, 3, kFlooring | kTough, {8, 22}},
    {"mud", Floor, 3, kFlooring, {14, 32}, {}, {}, "mushroom"},
    {"mushroom", Sprout, 0, kNoRole, {2, 8}},
    {"carpet", Patch, 4, kFlooring | kSettled, {4, 13}},
};

}  // namespace

std::span<const Recipe> AllRecipes() {
    // Rows of weight 0 are included, so whoever draws by weight has to pass over them.
    return kRecipes;
}

const Recipe& RecipeFor(std::string_view thing) {
    // Compares whole names, so "energy" does not find "energyball". The names in the table are
    // unique; of two equal ones only the first would be found.
    const auto found = std::ranges::find(kRecipes, thing, &Recipe::thing);
    // An unknown name is an error and not an empty result, so callers need no check of their own.
    if (found == std::end(kRecipes)) throw Error("there is no recipe for {}", thing);
    return *found;
}

}  // namespace vireo::levels
