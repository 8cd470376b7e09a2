#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/level/GuideConfig.h"
#include "board/level/MapData.h"

namespace vireo::levels {

/// A board drawn with one symbol to a cell, top row first.
struct Picture {
    std::vector<std::string> rows;

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    bool Contains(CellPos cell) const { return cell.x >= 0 && cell.x < Width() && cell.y >= 0 && cell.y < Height(); }

    /// No symbol lies outside the picture.
    char At(CellPos cell) const { return Contains(cell) ? rows[Height() - 1 - cell.y][cell.x] : '\0'; }
    void Set(CellPos cell, char symbol) { rows.at(Height() - 1 - cell.y).at(cell.x) = symbol; }

    /// Every cell in the order of a level file's lists: by rows from the top, each from the left.
    std::vector<CellPos> Cells() const;
};

constexpr char kOpenSymbol = '.';
constexpr char kOutsideSymbol = '#';  ///< Masked above a playable cell, so that it is fed; a gap elsewhere.
constexpr char kGapSymbol = '~';
constexpr char kMaskedSymbol = '^';
constexpr char kSolidSymbol = '%';

struct GoalDraft {
    Goal goal = Goal::None;
    std::optional<int> count;  ///< All that the board holds, if not given.
};

struct DropDraft {
    std::string name;
    int weight = 0;  ///< Each colour weighs `kColourWeight`.
};
constexpr int kColourWeight = 20;

struct StepDraft {
    enum class Kind {
        Tip,     ///< Closes with a tap.
        Swap,    ///< Waits for one swap.
        Tool,    ///< Points at the level's new booster.
        Target,  ///< Waits for that booster to be used on one cell.
    };
    Kind kind = Kind::Tip;
    std::string text;
    std::string lit;  ///< The symbols whose cells stay lit.
    CellPos cell;
    HandDirection direction = HandDirection::None;
};

/// A level as a designer or the generator draws it. docs/levels.md describes its text form.
struct LevelDraft {
    int number = 0;
    std::string title;
    std::optional<int> moves;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    std::string colours = "rybgp";
    std::vector<GoalDraft> goals;
    std::vector<DropDraft> drops;
    std::map<char, std::string> legend;  ///< What a symbol stands for, such as "crate 2 + grass".
    std::vector<Picture> layers;         ///< The first gives the board its shape; the others add to its cells.
    std::vector<StepDraft> steps;
};

/// The level file for `draft`, its lists as the editor would save them. Throws `Error`.
MapData BuildMap(const LevelDraft& draft);

/// Puts each of the level's lists in the order of `Picture::Cells`.
void SortLists(MapData& map);

/// The tutorial record for `draft`, whose level file is `map`.
GuideConfig BuildGuide(const LevelDraft& draft, const MapData& map);

}  // namespace vireo::levels
