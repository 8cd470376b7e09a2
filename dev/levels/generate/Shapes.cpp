/*
 * Draws the outline of an empty board by trial: it picks a size and a few cut profiles at random,
 * opens every cell that the profiles leave, and starts again until the result is fit to play. The
 * cuts are worked out for each cell from its distances to the sides and the middle, which is what
 * makes most boards symmetric. Each try takes further numbers from the same random source, so a
 * change to the lists, the order of the draws or the tests changes the boards that follow.
 */
#include "levels/generate/Shapes.h"

#include <algorithm>

#include "board/level/Footprints.h"
#include "levels/generate/Patterns.h"

namespace vireo::levels {
namespace {

// A profile says how many cells are cut from each column or row, one digit for each.
constexpr Footprint kSizes[] = {{9, 9}, {9, 9}, {9, 9},  {9, 10}, {9, 10}, {9, 11}, {9, 8},
                                {8, 9}, {8, 9}, {8, 10}, {8, 8},  {7, 9},  {7, 10}};
// Read from the side inwards. A repeated entry is drawn more often, as in kSizes, where 9 by 9
// takes three of the 13 places.
constexpr std::string_view kCorners[] = {"",   "",   "1",   "1",   "21",  "21", "11",  "2",
                                         "22", "31", "321", "211", "111", "01", "101", "011"};
constexpr std::string_view kClefts[] = {"1", "21", "11", "2", "3", "01"};          // From the middle outwards.
constexpr std::string_view kWaists[] = {"1", "11", "21", "2", "211", "01", "22"};  // From half height outwards.
constexpr std::string_view kHoles[] = {"1", "2", "11", "21", "001"};               // Half heights, from the middle.

// The smallest size, 7 by 9, has 63 cells and so can lose 11 at most.
constexpr int kLeastCells = 52;
constexpr int kSkewedPercent = 7;
constexpr int kEvenEndsPercent = 35;

enum class Accent { None, TopCleft, BottomCleft, BothClefts, Waist, Hole };
constexpr Accent kAccents[] = {Accent::None,     Accent::None,        Accent::None,        Accent::None,
                               Accent::TopCleft, Accent::BottomCleft, Accent::BottomCleft, Accent::BothClefts,
                               Accent::Waist,    Accent::Hole};

// With "21", index 0 gives 2, index 1 gives 1 and anything further 0. A profile that was never set
// therefore cuts nothing.
int DepthAt(std::string_view profile, int index) {
    return index < std::ssize(profile) ? profile[index] - '0' : 0;
}

struct Outline {
    Footprint size;
    std::string_view top, bottom, topCleft, bottomCleft, waist, hole;
    bool skewed = false;  ///< Only two opposite corners are cut.

    // Rows count from the bottom. Where a corner and a cleft meet in one column, the deeper cut
    // counts, not the sum. Waist "21" on nine rows takes two cells from each side of row 4 and one
    // from rows 3 and 5. Hole "001" on nine columns opens no gap in the middle but one each in
    // columns 2 and 6.
    bool Cuts(CellPos cell) const {
        const int fromLeft = cell.x, fromRight = size.columns - 1 - cell.x, side = std::min(fromLeft, fromRight);
        const int across = FromMiddle(cell.x, size.columns), along = FromMiddle(cell.y, size.rows);
        const int cutAbove = std::max(DepthAt(top, skewed ? fromLeft : side), DepthAt(topCleft, across));
        const int cutBelow = std::max(DepthAt(bottom, skewed ? fromRight : side), DepthAt(bottomCleft, across));
        return cell.y < cutBelow || cell.y >= size.rows - cutAbove || side < DepthAt(waist, along) ||
               along < DepthAt(hole, across);
    }
};

Outline ChooseOutline(RandomSource& random, bool unbrokenColumns) {
    Outline outline;
    outline.size = random.Pick(kSizes);
    outline.skewed = random.Range(0, 100) < kSkewedPercent;
    outline.top = random.Pick(kCorners);
    // A skewed board needs equal ends, so that half a turn maps it onto itself.
    outline.bottom = outline.skewed || random.Range(0, 100) < kEvenEndsPercent ? outline.top : random.Pick(kCorners);
    const Accent accent = outline.skewed ? Accent::None : random.Pick(kAccents);
    // Drawn even when no accent uses it; a board with both clefts gets the same one twice.
    const std::string_view cleft = random.Pick(kClefts);
    if (accent == Accent::TopCleft || accent == Accent::BothClefts) outline.topCleft = cleft;
    if (accent == Accent::BottomCleft || accent == Accent::BothClefts) outline.bottomCleft = cleft;
    // A waist or a hole parts a column into an upper and a lower piece, whereas corners and clefts
    // only shorten it from its ends.
    if (accent == Accent::Waist && !unbrokenColumns) outline.waist = random.Pick(kWaists);
    if (accent == Accent::Hole && !unbrokenColumns) outline.hole = random.Pick(kHoles);
    return outline;
}

bool IsGoodToPlay(const Picture& shape) {
    const auto open = [&](CellPos cell) { return shape.At(cell) == kOpenSymbol; };
    // Counts the cell and up to two open neighbours in a row on either side, so the end of a line
    // of three also reaches 3.
    const auto run = [&](CellPos cell, CellPos axis) {
        return 1 + (open(cell + axis) ? 1 + open(cell + axis + axis) : 0) +
               (open(cell - axis) ? 1 + open(cell - axis - axis) : 0);
    };
    int cells = 0;
    for (const CellPos cell : shape.Cells()) {
        if (!open(cell)) continue;
        ++cells;
        if (run(cell, kStepRight) < 3 && run(cell, kStepUp) < 3) return false;
    }
    // A neck of fewer than four cells chokes the board.
    const auto wideEnough = [](const std::string& row) { return std::ranges::count(row, kOpenSymbol) >= 4; };
    // The end rows may be narrow but not empty, or the board would be lower than the size that was
    // drawn.
    const auto used = [](const std::string& row) { return row.find(kOpenSymbol) != row.npos; };
    return cells >= kLeastCells && used(shape.rows.front()) && used(shape.rows.back()) &&
           std::all_of(shape.rows.begin() + 1, shape.rows.end() - 1, wideEnough);
}

}  // namespace

// There is no limit on the tries, so stricter tests or deeper profiles make for a longer search.
Picture DrawShape(RandomSource& random, bool unbrokenColumns) {
    for (;;) {
        const Outline outline = ChooseOutline(random, unbrokenColumns);
        Picture shape{std::vector(outline.size.rows, std::string(outline.size.columns, kOpenSymbol))};
        for (const CellPos cell : shape.Cells()) {
            if (outline.Cuts(cell)) shape.Set(cell, kOutsideSymbol);
        }
        if (IsGoodToPlay(shape)) return shape;
    }
}

}  // namespace vireo::levels
