#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelDraft.h"

// The text form of levels; docs/levels.md has all of it. A picture alone is a level, and every other line is optional:
//
//     moves 10
//     goals crate red:12
//     A = stone 2 + grass
//     r r . r  /  . . . .
//     1 A * .  /  , . ; ;

namespace vireo {

/// The one level that `text` draws, as it stands: nothing is checked but the drawing. Unless told otherwise it has 20
/// moves, five colours and a goal that is out of reach. Throws `Error`.
MapData ParseLevelText(std::string_view text);

namespace levels {

/// The levels of a source file, each of which starts with a "level" line. Errors name `origin` and the line.
std::vector<LevelDraft> ParseDrafts(std::string_view text, std::string_view origin);

/// The text that `ParseDrafts` reads back as `draft`.
std::string FormatDraft(const LevelDraft& draft);

}  // namespace levels
}  // namespace vireo
