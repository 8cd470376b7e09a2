/*
 * Turns a level drawn as text pictures into the map that the game loads. BuildMap takes the size
 * and the cell codes from the first picture, then has each symbol's cells turned into entries in
 * the map's object lists, and at last adds drops, goals and exits. The order matters: ground codes
 * are built from the cell codes, goals are counted from the objects already placed, and exits
 * depend on both the goals and the exits drawn. Cells travel in scan order throughout, so the
 * first cell of a set is its topmost, then leftmost one, and the placing code relies on that. A
 * drawing that cannot be placed ends the build with an Error.
 */
#include <fmt/core.h>

#include <algorithm>

#include "board/level/Footprints.h"
#include "board/level/GroundCodes.h"
#include "engine/base/Required.h"
#include "levels/Legend.h"

namespace vireo::levels {
namespace {

using Cells = std::vector<CellPos>;

/// Shown until the first turf, pot or bottle breaks and the game counts what it has spread.
constexpr int kSpreadPlaceholder = 9;

bool Holds(const Cells& cells, CellPos cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// The top row comes first, and y grows upwards: (5,8) comes before (0,7), and (0,7) before (1,7).
bool InScanOrder(CellPos a, CellPos b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
}

// The result follows the order of kSteps, not that of `cells`; TracePath depends on this to choose
// its way round a ring.
Cells Neighbours(const Cells& cells, CellPos cell) {
    Cells found;
    for (const CellPos step : kSteps) {
        if (Holds(cells, cell + step)) found.push_back(cell + step);
    }
    return found;
}

/// The connected part of `cells` that holds the first of them, in scan order.
Cells FirstRegion(const Cells& cells) {
    // `cells` must not be empty. The region grows while the loop walks it, which is why the loop
    // uses an index: push_back may move the elements.
    Cells region{cells.front()};
    for (size_t i = 0; i < region.size(); ++i) {
        for (const CellPos next : Neighbours(cells, region[i])) {
            if (!Holds(region, next)) region.push_back(next);
        }
    }
    // Puts the top left cell of a rectangle at the front and its bottom right cell at the back, as
    // RectangleOf expects.
    std::ranges::sort(region, InScanOrder);
    return region;
}

/// The cells of a line from its first end, or those of a ring clockwise.
Cells TracePath(const Cells& region) {
    // An end of a line has exactly one neighbour. A ring has no such cell, so its path starts at
    // its first cell in scan order.
    const auto end = std::ranges::find_if(region, [&](CellPos c) { return Neighbours(region, c).size() == 1; });
    Cells path{end == region.end() ? region.front() : *end};
    while (path.size() < region.size()) {
        Cells next = Neighbours(region, path.back());
        // Three neighbours or more would leave the way onwards open to choice. Cells already on
        // the path are removed only after this test, so they count too.
        if (next.size() > 2) throw Error("a path branches or touches itself");
        std::erase_if(next, [&](CellPos cell) { return Holds(path, cell); });
        // On a ring's first cell both neighbours are still free, and the earlier one in kSteps
        // sets the direction. After that one free cell is left at each step.
        path.push_back(next.at(0));
    }
    // A lone cell has no neighbours, skips the loop and is refused here.
    if (path.size() < 2) throw Error("a path needs two cells or more");
    return path;
}

// From (2,5) at the front to (4,4) at the back, the size is 4 - 2 + 1 = 3 wide and 5 - 4 + 1 = 2
// high. `region` must be in scan order.
Footprint RectangleOf(const Cells& region) {
    const Footprint size{region.back().x - region.front().x + 1, region.front().y - region.back().y + 1};
    // The corners alone would also fit an L shape or a rectangle with a hole, so the full list of
    // cells is compared.
    if (CellsOf(region.front(), size) != region) throw Error("windows and barriers are rectangles");
    return size;
}

// Tries codes 1 to 3 and returns 4 without a test, so `step` must be one of the four single steps.
template <class Direction>
int DirectionCode(CellPos step) {
    int code = 1;
    while (code < 4 && !(vireo::StepOf(static_cast<Direction>(code)) == step)) ++code;
    return code;
}

/// Turns the cells drawn with one item into entries of the level.
class Placer {
public:
    explicit Placer(MapData& map) : m_map(map) {}

    // Works on its own copy of the cells: each round places one object at the first cell left and
    // strikes out what it covers, until none remain.
    void Place(const Item& item, Cells cells) {
        while (!cells.empty()) {
            const Cells used = PlaceFirst(item, cells);
            for (const CellPos cell : used) {
                // Nothing is erased if the object covers a cell that was not drawn with this
                // symbol or that an earlier object took.
                if (std::erase(cells, cell) == 1) continue;
                throw Error("the {} at {},{} is not drawn whole", item.thing->name, used.front().x, used.front().y);
            }
        }
    }

private:
    /// Places the object that covers the first of `cells`, and returns the cells it takes.
    Cells PlaceFirst(const Item& item, const Cells& cells) {
        switch (item.thing->form) {
            case Form::Ruler: return PlaceRuler(item, cells);
            case Form::Cannon: return PlaceCannon(item, cells.front());
            case Form::Group: return PlaceGroup(item, FirstRegion(cells));
            case Form::Window: return PlaceWindow(item, FirstRegion(cells));
            case Form::Barrier: return PlaceBarrier(item, FirstRegion(cells));
            case Form::Gun: return PlacePipe(item, TracePath(FirstRegion(cells)));
            case Form::Macaroon: return PlaceMacaroons(item, TracePath(FirstRegion(cells)));
            default: return CellsOf(item.thing->layer, Add(item, cells.front()));
        }
    }

    // Fills in what all forms share; the callers then overwrite fields such as type and level. The
    // reference points into one of the map's lists, so it must not be used after another entry is
    // added to that list.
    ObjElement& Add(const Item& item, CellPos cell) {
        const Thing& thing = *item.thing;
        ObjElement entry{thing.kind, thing.type, thing.level, item.colourDigits, cell.x, cell.y};
        if (item.number && thing.Has(kLevelled)) entry.level = *item.number;
        if (item.number && thing.Has(kCounted)) entry.specified = std::to_string(*item.number);
        // The types of a coloured thing follow each other in the order of the colour codes: code 3
        // adds 2 to the base type. A window keeps its colour in its specification instead.
        if (item.colour && thing.form != Form::Window) entry.type += Code(*item.colour) - 1;
        if (item.drop) entry.kind = Code(item.drop->spawner);
        if (item.direction && thing.form == Form::Block) {
            entry.level = Code(item.direction->x != 0 ? PipeAxis::Horizontal : PipeAxis::Vertical);
        }
        // A lamp takes its type from the first listed colour alone: digit '3' gives type 3.
        if (thing.name == "lamp" && !item.colourDigits.empty()) entry.type = item.colourDigits.front() - '0';
        return ListOf(m_map, thing.layer).emplace_back(std::move(entry));
    }

    Cells PlaceRuler(const Item& item, const Cells& cells) {
        const CellPos direction = Required(item.direction, "the direction");
        // The run is followed right or down whichever way the ruler points, because the first cell
        // is its left or top end.
        const CellPos onwards = direction.x != 0 ? kStepRight : kStepDown;
        Cells run{cells.front()};
        while (Holds(cells, run.back() + onwards)) run.push_back(run.back() + onwards);
        // The entry sits at the end that the ruler points away from. Over x = 2 to 4, a ruler to
        // the right is entered at 2 and one to the left at 4; both have length "3".
        ObjElement& ruler = Add(item, direction == onwards ? run.front() : run.back());
        ruler.type = DirectionCode<RulerDirection>(direction);
        ruler.specified = std::to_string(run.size());
        return run;
    }

    Cells PlaceCannon(const Item& item, CellPos first) {
        const CellPos direction = Required(item.direction, "the direction");
        // The first cell is the upper or left one, so it is the muzzle if the cannon points up or
        // left. The entry belongs to the cell behind it: pointing left from (2,4), that is (3,4).
        const bool muzzleFirst = direction == kStepUp || direction == kStepLeft;
        ObjElement& cannon = Add(item, muzzleFirst ? first - direction : first);
        // Set before CellsOf gets the entry, so that the cells it returns can depend on the
        // direction.
        cannon.level = DirectionCode<CannonDirection>(direction);
        return CellsOf(ObjectType::OBSTACLE, cannon);
    }

    Cells PlaceGroup(const Item& item, const Cells& region) {
        // A thing's first group gets 1, since a new map entry starts at 0. Two regions that do not
        // touch get different numbers.
        const int group = ++m_groups[item.thing];
        for (const CellPos cell : region) Add(item, cell).type = group;
        return region;
    }

    // The cells of one window share an id in `level`, and only the top left one carries the
    // colour, count and size as text.
    Cells PlaceWindow(const Item& item, const Cells& region) {
        const int id = ++m_groups[item.thing];
        const WindowSpec spec{Required(item.colour, "the colour"), Required(item.number, "the count"),
                              RectangleOf(region)};
        for (const CellPos cell : region) {
            ObjElement& entry = Add(item, cell);
            entry.level = id;
            entry.specified = cell == region.front() ? spec.Text() : "";
        }
        return region;
    }

    Cells PlaceBarrier(const Item& item, const Cells& region) {
        for (int shape = 1; shape <= kBarrierShapeCount; ++shape) {
            // The shape's number is not drawn but found by its size, and the entry stands at the
            // top left cell.
            if (BarrierFootprint(shape) != RectangleOf(region)) continue;
            Add(item, region.front()).level = shape;
            return region;
        }
        throw Error("a barrier is 1x2, 1x3, 1x5, 2x1, 3x1 or 4x2");
    }

    /// Each cell takes the part and shape that joins it to its neighbours on the path.
    Cells PlacePipe(const Item& item, const Cells& path) {
        for (const CellPos cell : path) {
            Cells joins = Neighbours(path, cell);
            // Neighbours become steps from this cell: at (3,4), the cells (2,4) and (4,4) become
            // (-1,0) and (1,0).
            for (CellPos& join : joins) join = join - cell;
            ObjElement& entry = Add(item, cell);
            for (const PipePart part : {PipePart::Head, PipePart::Body, PipePart::Corner}) {
                for (int shape = 1; shape <= 4; ++shape) {
                    // Compared in any order, since the path and the table of openings may list the
                    // same sides differently.
                    if (!std::ranges::is_permutation(PipeOpenings(part, shape), joins)) continue;
                    entry.type = Code(part);
                    entry.level = shape;
                }
            }
        }
        return path;
    }

    /// A line's last macaroon jumps back to its start; a ring needs no jump.
    Cells PlaceMacaroons(const Item& item, const Cells& path) {
        const int group = ++m_groups[item.thing];
        for (size_t i = 0; i < path.size(); ++i) {
            // The last cell's next one is the first, which closes a ring.
            const CellPos cell = path[i], next = path[(i + 1) % path.size()];
            // Only the last cell of a line of three or more jumps. In a line of two the first cell
            // is next to the last, so the arrow simply points back.
            const bool jumps = !Holds(Neighbours(path, cell), next);
            // A jumping cell keeps the direction in which the path reached it: for (1,4), (2,4),
            // (3,4) the last arrow points right and carries "1:4". A jump cannot happen at index
            // 0, so `i - 1` is valid.
            const int direction = DirectionCode<ArrowDirection>(jumps ? cell - path[i - 1] : next - cell);
            m_map.objCage.push_back({Code(CageKind::MacaroonArrow), group, direction,
                                     jumps ? fmt::format("{}:{}", next.x, next.y) : "", cell.x, cell.y});
        }
        return PlacePipe(item, path);
    }

    MapData& m_map;
    // The last number given to each thing. It lasts for the whole level, so symbols and layers
    // that draw the same thing do not reuse a number.
    std::map<const Thing*, int> m_groups;
};

// These symbols shape the board and name no object, so PlaceObjects passes over them in every
// layer.
bool IsClosed(char symbol) {
    return symbol == kOutsideSymbol || symbol == kGapSymbol || symbol == kMaskedSymbol || symbol == kSolidSymbol;
}

CellCode CodeOf(const Picture& shape, CellPos cell) {
    switch (shape.At(cell)) {
        case kGapSymbol: return CellCode::Gap;
        case kMaskedSymbol: return CellCode::Masked;
        case kSolidSymbol: return CellCode::Solid;
        case kOutsideSymbol:
            // A cell outside the shape is masked only if the cell directly below it is open; any
            // other is a gap. The test of y comes first because the bottom row has nothing below
            // it.
            return cell.y > 0 && !IsClosed(shape.At(cell + kStepDown)) ? CellCode::Masked : CellCode::Gap;
        default: return CellCode::Playable;
    }
}

// The draft's own legend comes first, so it can give a standard symbol another meaning.
std::string_view MeaningOf(const LevelDraft& draft, char symbol) {
    const auto own = draft.legend.find(symbol);
    const std::string_view meaning = own == draft.legend.end() ? StandardMeaning(symbol) : own->second;
    if (meaning.empty()) throw Error("the symbol '{}' is not in the legend", symbol);
    return meaning;
}

void PlaceObjects(const LevelDraft& draft, MapData& map) {
    Placer placer(map);
    for (const Picture& layer : draft.layers) {
        // Collected anew for each layer, so touching cells with one symbol in two layers do not
        // merge into one object. Each list keeps the scan order of Cells().
        std::map<char, Cells> drawn;
        for (const CellPos cell : layer.Cells()) {
            if (const char symbol = layer.At(cell); symbol != kOpenSymbol && !IsClosed(symbol)) {
                drawn[symbol].push_back(cell);
            }
        }
        for (const auto& [symbol, cells] : drawn) {
            // A symbol may stand for several things, and each of them is placed on all of its
            // cells.
            for (const Item& item : ParseItems(MeaningOf(draft, symbol))) placer.Place(item, cells);
        }
    }
}

void AddCreators(const LevelDraft& draft, MapData& map) {
    for (const char letter : draft.colours) {
        // A colour's number is its letter's place in kColourLetters, counted from 1.
        map.creators.push_back({static_cast<int>(kColourLetters.find(letter)) + 1, kColourWeight});
    }
    for (const auto& [name, weight] : draft.drops) {
        const Drop* drop = FindDrop(name);
        // Some drops are meant for spawners alone and have no creator code.
        if (!drop || !drop->creator) throw Error("\"{}\" cannot drop all over the board", name);
        map.creators.push_back({Code(*drop->creator), weight});
    }
    std::ranges::sort(map.creators, {}, &Creator::k);
}

int WholeCount(const Census& census, Goal goal) {
    if (goal == Goal::Coin) return 0;
    // A stock of 0 falls through, since the goal may still be met by something that the board
    // makes during play.
    if (const int stock = census.Stock(goal)) return stock;
    if (census.Makes(goal)) return kSpreadPlaceholder;
    throw Error("the goal \"{}\" needs a count", GoalName(goal));
}

void AddGoals(const LevelDraft& draft, MapData& map) {
    // Counts what has been placed, so it must be built after PlaceObjects.
    const Census census(map);
    for (const auto& [goal, count] : draft.goals) {
        // A count of 0 in the draft is kept, as only a missing one is worked out.
        map.targets.push_back({Code(goal), count ? *count : WholeCount(census, goal)});
    }
}

/// Chicks and monsters may come down any column, so unless exits are drawn each column ends in one.
void AddExits(MapData& map) {
    const auto leaves = [](const Target& t) { return t.type == Code(Goal::Chick) || t.type == Code(Goal::Monster); };
    // A single drawn exit is enough to switch off the automatic ones for all columns.
    if (!map.objTp.empty() || !std::ranges::any_of(map.targets, leaves)) return;
    for (const CellPos cell : CellsOf({0, map.height - 1}, {map.width, map.height})) {
        // Gaps are skipped so that a hole inside a column gets no exit. With playable cells at y =
        // 3 and 1 and a gap at 2, only the cell at 1 gets one. The walk relies on CodeAt returning
        // something other than Gap below the board.
        CellPos below = cell + kStepDown;
        while (map.CodeAt(below) == CellCode::Gap) below = below + kStepDown;
        if (map.IsPlayable(cell) && !map.IsPlayable(below)) map.objTp.push_back({0, kExitType, 0, "", cell.x, cell.y});
    }
}

}  // namespace

std::vector<CellPos> Picture::Cells() const {
    return CellsOf({0, Height() - 1}, {Width(), Height()});
}

MapData BuildMap(const LevelDraft& draft) {
    if (draft.layers.empty()) throw Error("the level has no picture");
    // The first layer alone sets the size and the cell codes; the others only add objects.
    const Picture& shape = draft.layers.front();
    MapData map;
    map.width = shape.Width();
    map.height = shape.Height();
    map.move = draft.moves.value_or(map.move);
    map.difficulty = Code(draft.difficulty);
    for (const CellPos cell : shape.Cells()) map.boradData.push_back(Code(CodeOf(shape, cell)));
    map.groundData = BuildGroundCodes(map);
    PlaceObjects(draft, map);
    AddCreators(draft, map);
    AddGoals(draft, map);
    AddExits(map);
    SortLists(map);
    return map;
}

void SortLists(MapData& map) {
    for (auto* list : {&map.objBoxes, &map.objObstacles, &map.objBigObstacles, &map.objCage, &map.objFloor,
                       &map.objRubber, &map.objTp, &map.objSetup}) {
        // The sort is stable, so entries on the same cell keep the order in which they were
        // placed.
        std::ranges::stable_sort(*list, InScanOrder, &ObjElement::Pos);
    }
}

}  // namespace vireo::levels
