/*
 * Turns recipes into symbols on the layers of a draft, with mirrored placement for blocks, perches
 * and spawners. Paint sends a recipe down one of three paths: rectangles marched across the board,
 * a few perches near the top, or a figure traced from a pattern. Each path asks Accepts whether a
 * cell may be used, and that answer depends on what earlier recipes left on the layers and in the
 * lists of block and permanent cells, so the order of painting matters. SymbolFor ties each symbol
 * to its meaning in the draft's legend. Finish comes last.
 */
#include "levels/generate/Painter.h"

#include <algorithm>

#include "levels/Legend.h"

namespace vireo::levels {
namespace {

constexpr int kTries = 24;
constexpr int kClearRows = 3;  // Left open at the top, where the pieces come in.
// Stands for "none found" in distances; it is larger than the sizes that patterns compare with.
constexpr int kFar = 99;

/// How a pattern's cells are told apart, by strength or by colour.
enum class Grading { Even, Inwards, Downwards, Columns, Chequered };
constexpr Grading kStrengthGradings[] = {Grading::Even, Grading::Inwards, Grading::Inwards, Grading::Downwards};
constexpr Grading kColourGradings[] = {Grading::Even, Grading::Downwards, Grading::Columns, Grading::Chequered};

/// The steps from `cell` in the nearest direction in which `stops` holds.
template <class Stops>
int Reach(CellPos cell, Stops stops) {
    // A stop right beside the cell gives 0. The bound shrinks with each find, so later directions
    // search only for something nearer; kFar remains if nothing is found.
    int nearest = kFar;
    for (const CellPos step : kSteps) {
        CellPos at = cell + step;
        for (int distance = 0; distance < std::min(nearest, kMaxBoardHeight); ++distance, at = at + step) {
            if (stops(at)) nearest = distance;
        }
    }
    return nearest;
}

int GradeOf(Grading grading, CellPos cell, const std::vector<CellPos>& cells, const Picture& shape) {
    const int across = FromMiddle(cell.x, shape.Width());
    // Only open cells beyond the figure count as outside, not holes or the board's edge. A figure
    // that fills the shape therefore grades kFar inwards, which PaintPattern caps at the strongest
    // level.
    const auto isOutside = [&](CellPos at) { return shape.At(at) == kOpenSymbol && !std::ranges::count(cells, at); };
    switch (grading) {
        case Grading::Even: return 0;
        case Grading::Inwards: return Reach(cell, isOutside);
        // Relies on the cells being listed from the top row down, so that the front one is highest
        // and no grade is negative.
        case Grading::Downwards: return cells.front().y - cell.y;
        case Grading::Columns: return across;
        case Grading::Chequered: return (across + cell.y) % 2;
    }
    return 0;
}

}  // namespace

Painter::Painter(LevelDraft& draft, RandomSource& random)
    : m_draft(draft),
      m_random(random),
      m_shape(draft.layers.at(0)),
      m_cells(m_shape.Cells()),
      m_palette(draft.colours) {
    std::erase_if(m_cells, [&](CellPos cell) { return m_shape.At(cell) != kOpenSymbol; });
    // Each layer starts as a copy of the shape. The first one is the shape the draft came with and
    // also serves as the standing layer, which is why m_shape keeps an untouched copy to compare
    // with.
    draft.layers.resize(kLayerCount, m_shape);
    random.Shuffle(m_palette);
}

int Painter::Paint(const Recipe& recipe, std::string_view wish) {
    if (recipe.layout == Layout::Blocks || recipe.layout == Layout::Drape) return PaintBlocks(recipe, wish);
    return recipe.layout == Layout::Perch ? PaintPerch(recipe) : PaintPattern(recipe);
}

void Painter::Finish() {
    const auto isBlank = [&](const Picture& layer) { return layer.rows == m_shape.rows; };
    auto& layers = m_draft.layers;
    // The first layer stays even when blank, because it carries the shape. Removing others shifts
    // the indices, so the Layer values no longer fit and nothing may be painted afterwards.
    layers.erase(std::remove_if(layers.begin() + 1, layers.end(), isBlank), layers.end());
}

bool Painter::Accepts(Layout layout, CellPos cell) const {
    const auto isBare = [&](Layer layer) { return m_draft.layers[layer].At(cell) == kOpenSymbol; };
    if (m_shape.At(cell) != kOpenSymbol) return false;
    // Floors may lie under other pieces and reach the top rows; only permanent blocks keep them
    // out.
    if (layout == Layout::Floor) return !m_permanentCells.Contains(cell);
    const bool isFree = isBare(kStanding) && isBare(kCover);
    // Rows count from 0 at the bottom. Patches and perches need row 3 or higher and may enter the
    // top rows, which the remaining layouts must leave open.
    if (layout == Layout::Patch || layout == Layout::Perch) return isFree && cell.y >= kClearRows;
    if (cell.y >= m_shape.Height() - kClearRows) return false;
    if (layout == Layout::Drape) return isBare(kCover) && !m_blockCells.Contains(cell);
    // Sprouts grow only where a floor has been painted, so the floor's recipe has to come before
    // theirs.
    return isFree && (layout != Layout::Sprout || !isBare(kFloor));
}

std::vector<Spot> Painter::Spots() const {
    const int width = m_shape.Width(), height = m_shape.Height();
    std::vector<Spot> spots;
    // Spots keep the order of m_cells, because Trace pairs the two by index. They are measured
    // afresh for each recipe, since `apart` changes as blocks are added.
    for (const CellPos cell : m_cells) {
        int bottom = 0, apart = kFar;
        while (m_shape.At({cell.x, bottom}) != kOpenSymbol) ++bottom;
        for (const CellPos block : m_blockCells) {
            // Diagonal neighbours count as near: a block at (2, 3) is 2 away from a cell at (4,
            // 4). Without blocks the distance stays kFar.
            apart = std::min(apart, std::max(std::abs(block.x - cell.x), std::abs(block.y - cell.y)));
        }
        spots.push_back({.side = std::min(cell.x, width - 1 - cell.x),
                         .across = FromMiddle(cell.x, width),
                         .y = cell.y,
                         .along = FromMiddle(cell.y, height),
                         .end = std::min(cell.y, height - 1 - cell.y),
                         .depth = cell.y - bottom,
                         .rim = Reach(cell, [&](CellPos at) { return m_shape.At(at) != kOpenSymbol; }),
                         .apart = apart});
    }
    return spots;
}

// Nothing if so much of the figure is taken that what is left would not be recognised.
std::vector<CellPos> Painter::Trace(const Recipe& recipe, const Pattern& pattern, int size,
                                    const std::vector<Spot>& spots) const {
    std::vector<CellPos> cells;
    size_t lost = 0;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (!pattern.holds(spots[i], size)) continue;
        if (Accepts(recipe.layout, m_cells[i])) {
            cells.push_back(m_cells[i]);
        } else if (m_cells[i].y >= m_shape.Height() - kClearRows) {
            // A figure that is refused a cell in the top rows is dropped at once; clipping it
            // there would only flatten its outline.
            return {};
        } else {
            ++lost;
        }
    }
    // Up to half the figure may be missing: 5 kept and 5 lost passes, 4 kept and 6 lost does not.
    return lost > cells.size() ? std::vector<CellPos>{} : cells;
}

std::vector<CellPos> Painter::ChoosePattern(const Recipe& recipe) {
    const std::vector<Spot> spots = Spots();
    // Patterns not marked as standing weigh nothing except for floors.
    const auto weightOf = [&](const Pattern& p) { return p.standing || recipe.layout == Layout::Floor ? p.weight : 0; };
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Pattern& pattern = *PickWeighted(m_random, AllPatterns(), weightOf);
        const int first = m_random.Range(0, kLargestPattern);
        for (int i = 0; i < kLargestPattern; ++i) {
            // Tries each size from 1 to kLargestPattern once, starting at a random one and
            // wrapping round, so small figures are not preferred.
            const auto cells = Trace(recipe, pattern, 1 + (first + i) % kLargestPattern, spots);
            if (std::ssize(cells) >= recipe.count.least && std::ssize(cells) <= recipe.count.most) return cells;
        }
    }
    return {};
}

int Painter::PaintPattern(const Recipe& recipe) {
    const Thing& thing = recipe.What();
    const std::vector<CellPos> cells = ChoosePattern(recipe);
    const Layer layer = thing.layer == ObjectType::FLOOR ? kFloor : recipe.layout == Layout::Cover ? kCover : kStanding;
    // Gradings, strength and number of colours are drawn once for the whole figure, so that it
    // reads as one design.
    const Grading byStrength = m_random.Pick(kStrengthGradings), byColour = m_random.Pick(kColourGradings);
    const int strongest = m_random.Range(recipe.amount.least, recipe.amount.most + 1);
    const int colours = m_random.Range(2, 4);
    for (const CellPos cell : cells) {
        std::string meaning(thing.name);
        if (thing.Has(kColoured))
            meaning += fmt::format(" {}", ColourName(GradeOf(byColour, cell, cells, m_shape) % colours));
        if (thing.Has(kLevelled)) {
            // An even figure has one strength, at most 2. Otherwise strength climbs from 1 to the
            // cap: with a strongest of 3, grades 0, 1, 2 and 3 give 1, 2, 3 and 3.
            const int weakest = byStrength == Grading::Even ? std::min(strongest, 2) : 1;
            meaning += fmt::format(" {}", std::min(strongest, weakest + GradeOf(byStrength, cell, cells, m_shape)));
        }
        m_draft.layers[layer].Set(cell, SymbolFor(meaning, false));
        // Patches count as blocks from here on: halos may surround them and curtains may not cover
        // them.
        if (recipe.layout == Layout::Patch) m_blockCells.push_back(cell);
    }
    return static_cast<int>(cells.size());
}

int Painter::PaintPerch(const Recipe& recipe) {
    const int width = m_shape.Width();
    // On a board 9 wide, x is 1 to 3 and its twin 7 to 5, so the pair never meets. The row is one
    // of the top three.
    const int y = m_shape.Height() - m_random.Range(1, 4), x = m_random.Range(1, width / 2);
    std::vector<CellPos> cells{{x, y}, {width - 1 - x, y}};
    if (width % 2 == 1 && m_random.Range(recipe.count.least, recipe.count.most + 1) > 2)
        cells.push_back({width / 2, y});
    // Checked for all cells before any is drawn, so a refusal leaves the layers unchanged.
    if (!std::ranges::all_of(cells, [&](CellPos cell) { return Accepts(recipe.layout, cell); })) return 0;
    for (const CellPos cell : cells) m_draft.layers[kStanding].Set(cell, SymbolFor(std::string(recipe.thing), false));
    return static_cast<int>(cells.size());
}

void Painter::AddSpawners(std::string_view drop, int each) {
    const int x = m_random.Range(1, m_shape.Width() / 2);
    for (const int column : {x, m_shape.Width() - 1 - x}) {
        // The first listed cell of a column is its topmost open one. Both columns need at least
        // one open cell.
        const CellPos top = *std::ranges::find(m_cells, column, &CellPos::x);
        m_draft.layers[kSpawners].Set(top, SymbolFor(fmt::format("drop {} {}", drop, each), false));
    }
}

Painter::Slot Painter::Mirror(Slot slot) const {
    // On a board 9 wide, a slot 2 wide at column 1 has its twin at column 6. Mirroring twice gives
    // the slot back.
    return {{m_shape.Width() - slot.topLeft.x - slot.size.columns, slot.topLeft.y}, slot.size};
}

bool Painter::Fits(const Recipe& recipe, Slot slot) const {
    const int twinX = Mirror(slot).topLeft.x;
    // A slot may be its own twin but may not partly overlap it. This also refuses slots on the
    // right half, which ends a march that crosses the middle.
    if (twinX != slot.topLeft.x && twinX < slot.topLeft.x + slot.size.columns) return false;
    for (const Slot half : {slot, Mirror(slot)}) {
        const auto cells = CellsOf(half.topLeft, half.size);
        if (!std::ranges::all_of(cells, [&](CellPos cell) { return Accepts(recipe.layout, cell); })) return false;
        const auto hidden = std::ranges::count_if(cells, [&](CellPos cell) {
            // At least two thirds must be hidden: of 4 cells, 3 are enough and 2 are not.
            return m_draft.layers[kStanding].At(cell) != kOpenSymbol || m_draft.layers[kFloor].At(cell) != kOpenSymbol;
        });
        // A curtain is only worth opening if there is something behind it.
        if (recipe.layout == Layout::Drape && 3 * hidden < 2 * std::ssize(cells)) return false;
    }
    return true;
}

// The left half's blocks march from the side or from the middle, by a fixed stride; the right half mirrors them.
std::vector<Painter::Slot> Painter::ArrangeBlocks(const Recipe& recipe) {
    const Thing& thing = recipe.What();
    const Footprint own =
        thing.layer == ObjectType::BIGOBSTACLE ? FootprintOf(static_cast<BigObstacleKind>(thing.kind)) : Footprint{};
    const Footprint size = recipe.sizes.empty() ? own : m_random.Pick(recipe.sizes);
    const auto [w, h] = size;
    const int spare = m_shape.Width() - w;
    // With 9 columns, a block 3 wide can sit in the centre at 3 and be its own twin. One 2 wide
    // starts at 2, with its twin at 5 and column 4 free between them.
    const int innermost = spare % 2 == 0 ? spare / 2 : m_shape.Width() / 2 - w;
    const bool atWall = thing.form == Form::Cannon || (thing.form == Form::Ruler && w > 1);
    const int x = atWall ? 0 : m_random.Pick(std::array{0, 0, 1, innermost, innermost});
    const int lift = thing.Has(kPermanent) ? 0 : m_random.Pick(std::array{0, 0, 0, 0, 2, 3});
    CellPos stride =
        m_random.Pick(std::array<CellPos, 7>{{{w, 0}, {w, 0}, {w + 1, 0}, {0, h}, {0, h + 1}, {w, 1}, {w, h}}});
    if (thing.Has(kPermanent)) stride = {m_random.Range(1, 3), 0};
    if (atWall) stride = {0, m_random.Range(1, 3)};
    // A march that starts near the middle has to run outwards.
    if (x > 1) stride.x = -stride.x;

    const auto settle = [&](Slot slot) {
        // Blocks hang down from their top left cell, so h - 1 puts the lowest row on row 0. The
        // slot rises to the first fit; with none it ends above the board, where Fits refuses it.
        for (slot.topLeft.y = h - 1; slot.topLeft.y < m_shape.Height() && !Fits(recipe, slot);) ++slot.topLeft.y;
        return slot;
    };
    const int wanted = m_random.Range(recipe.count.least, recipe.count.most + 1);
    std::vector<Slot> slots;
    Slot slot = settle({{x, 0}, size});
    slot.topLeft.y += lift;
    // Twins are added together, so a wanted 3 can become 4; PaintBlocks checks the final count.
    // Nothing is drawn yet, so Fits cannot see this run's own slots and the stride alone spaces
    // them.
    while (std::ssize(slots) < wanted && Fits(recipe, slot)) {
        slots.push_back(slot);
        if (Mirror(slot).topLeft.x != slot.topLeft.x) slots.push_back(Mirror(slot));
        slot.topLeft = slot.topLeft + stride;
        // Sideways marches settle again at each step to follow an uneven ground, unless the row
        // was lifted on purpose.
        if (lift == 0 && stride.y == 0) slot = settle(slot);
    }
    return slots;
}

std::string Painter::BlockSettings(const Recipe& recipe, Slot slot, std::string_view wish, int amount) {
    const Thing& thing = recipe.What();
    const bool onRight = slot.topLeft.x > Mirror(slot).topLeft.x;
    std::string meaning(thing.name);
    // The flag serves as an index: left and centred blocks take the palette's first colour, right
    // ones its second.
    if (thing.Has(kColoured)) meaning += fmt::format(" {}", wish.empty() ? ColourName(onRight) : wish);
    if (thing.Has(kColourList)) meaning += " " + m_palette.substr(0, 4);
    // Blocks wider than one column point towards the middle.
    if (thing.Has(kDirected)) meaning += slot.size.columns == 1 ? " up" : onRight ? " left" : " right";
    if (thing.Has(kCounted)) meaning += fmt::format(" {}", wish.empty() ? amount : amount / 3);
    return meaning;
}

int Painter::PaintBlocks(const Recipe& recipe, std::string_view wish) {
    const Thing& thing = recipe.What();
    std::vector<Slot> slots;
    // Arrangements are drawn until the count is in range; after kTries of them the recipe is given
    // up with nothing painted.
    for (int attempt = 0; std::ssize(slots) < recipe.count.least || std::ssize(slots) > recipe.count.most; ++attempt) {
        if (attempt == kTries) return 0;
        slots = ArrangeBlocks(recipe);
    }
    const int amount = m_random.Range(recipe.amount.least, recipe.amount.most + 1);
    const bool isPipe = thing.form == Form::Gun || thing.form == Form::Macaroon;
    for (const Slot slot : slots) {
        // Shapes that the drawing decides would run together under one symbol.
        const char symbol = SymbolFor(BlockSettings(recipe, slot, wish, amount), !recipe.sizes.empty());
        for (const CellPos cell : CellsOf(slot.topLeft, slot.size)) {
            const CellPos within = cell - slot.topLeft;
            // Leaves out the upper inner cells: a pipe of 3 by 3 keeps both outer columns and the
            // bottom row, a U. The cells left out are not recorded as blocks, so other pieces can
            // use them.
            const bool insideBend = within.x > 0 && within.x < slot.size.columns - 1 && -within.y < slot.size.rows - 1;
            if (isPipe && insideBend) continue;
            m_draft.layers[recipe.layout == Layout::Drape ? kCover : kStanding].Set(cell, symbol);
            m_blockCells.push_back(cell);
            if (thing.Has(kPermanent)) m_permanentCells.push_back(cell);
        }
    }
    return static_cast<int>(slots.size());
}

std::string_view Painter::ColourName(int index) const {
    // With a palette of "gbry", index 0 is `g`, at place 3 among the colour letters, hence Goal 4.
    return GoalName(static_cast<Goal>(kColourLetters.find(m_palette.at(index)) + 1));
}

char Painter::SymbolFor(const std::string& meaning, bool fresh) {
    // Standard symbols win even when a fresh one is asked for; `fresh` only prevents the reuse of
    // a legend entry.
    for (const char symbol : std::string_view("123,;$")) {
        if (StandardMeaning(symbol) == meaning) return symbol;
    }
    for (const auto& [symbol, known] : m_draft.legend) {
        if (known == meaning && !fresh) return symbol;
    }
    // Starts from the capital of the first letter, which must be lower case: "crate" gets C, or D
    // if C is taken, wrapping from Z to A. The search needs one of the 26 letters to be free.
    char symbol = static_cast<char>(meaning.front() - 'a' + 'A');
    while (m_draft.legend.contains(symbol)) symbol = symbol == 'Z' ? 'A' : static_cast<char>(symbol + 1);
    m_draft.legend[symbol] = meaning;
    return symbol;
}

}  // namespace vireo::levels
