/*
 * Tests the structure of a level and reports the first thing that rules it out. `FindLevelFault`
 * runs the checks in a fixed order. Each check hands its conditions to `Require`, which throws a
 * `Fault` when one does not hold, and `FindLevelFault` catches it and returns its text. The grid
 * goes first because later checks find cells by its sizes. Single entries are then tested for the
 * numbers and texts that their kind takes, and last come the checks of how objects lie together:
 * footprints, pipes and macaroon paths. The map is only read, and no state is kept between calls.
 */
#include "board/level/LevelCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "board/level/Footprints.h"
#include "board/level/KindTable.h"

namespace vireo {
namespace {

/// Ends the check at its first finding.
struct Fault {
    std::string reason;
};

// The arguments are evaluated before the test, even when `holds` is true. So whatever a caller
// dereferences for the cell or entry of the other overloads must already be known to exist.
void Require(bool holds, std::string_view reason) {
    if (!holds) throw Fault{std::string(reason)};
}

// Puts the place before the reason: cell (3, 4) gives "cell 3,4: two objects overlap". y counts
// from the bottom, as in `CellPos`.
void Require(bool holds, CellPos cell, std::string_view reason) {
    if (!holds) throw Fault{fmt::format("cell {},{}: {}", cell.x, cell.y, reason)};
}

void Require(bool holds, const ObjElement& entry, std::string_view reason) {
    Require(holds, entry.Pos(), reason);
}

// Both ends are included.
bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// An empty text passes, so a caller that needs at least one digit must test for that itself.
bool OnlyDigits(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == text.npos;
}

bool AllColours(std::string_view text) {
    return OnlyDigits(text, "12345");
}

// "0" is good only alone: "0" and "125" pass, while "10" fails on its 0 and "12345" on its length.
bool IsSpecialChoice(std::string_view text) {
    return text == "0" || (text.size() <= 4 && OnlyDigits(text, "12345"));
}

// The first match in list order, or null. Kind numbers repeat between lists, so `kind` must come
// from the enumeration that belongs to `list`. The pointer is into `list` and lasts only as long
// as that stays unchanged.
const ObjElement* Find(const std::vector<ObjElement>& list, int kind, CellPos cell) {
    const auto found = std::ranges::find_if(list, [&](const auto& e) { return e.kind == kind && e.Pos() == cell; });
    return found == list.end() ? nullptr : &*found;
}

void CheckGrid(const MapData& map) {
    Require(Within(map.width, 1, kMaxBoardWidth), "the width must be 1 to 9");
    Require(Within(map.height, 1, kMaxBoardHeight), "the height must be 1 to 11");
    Require(map.move >= 1, "the level has no moves");
    Require(Within(map.difficulty, 0, Code(LevelDifficulty::SuperHard)), "the difficulty must be 0 to 2");
    // `CodeAt` reads `boradData` with `at`, which throws `std::out_of_range` on a short list, and
    // `FindLevelFault` catches only `Fault`. This has to hold before anything asks about a cell.
    Require(std::ssize(map.boradData) == map.width * map.height, "boradData must hold one code for each cell");
    // Corners outnumber cells by one each way: a 9 by 9 board has 81 cells and 100 corners.
    Require(std::ssize(map.groundData) == (map.width + 1) * (map.height + 1),
            "groundData must hold one code for each corner");
    for (const int code : map.boradData) {
        Require(Within(code, Code(CellCode::Solid), Code(CellCode::StartsEmpty)), "unknown cell code");
    }
    // The last digit may be 0 to 8, so 18 and 20 pass and 19 does not.
    for (const int code : map.groundData) Require(code >= 0 && code % 10 != 9, "unknown corner code");
    // `max` needs a list that is not empty, which the size checks above ensure. The closed codes
    // are all negative, so a highest code of 0 or more means that some cell is open.
    Require(std::ranges::max(map.boradData) >= Code(CellCode::Playable), "no cell is playable");
}

void CheckGoals(const MapData& map) {
    Require(!map.targets.empty() && map.targets.size() <= kMaxGoals, "a level needs 1 to 4 goals");
    for (const Target& target : map.targets) {
        Require(IsGoalId(target.type), "unknown goal " + std::to_string(target.type));
        Require(target.num >= 0, "a goal's count is negative");
        // Only the coin goal gets past this line. It has a count of 0, so it must return before
        // the test below, which wants a count above 0.
        if (target.type != Code(Goal::Coin)) continue;
        Require(map.targets.size() == 1 && target.num == 0, "the coin goal must stand alone, with a count of 0");
        return;
    }
    Require(std::ranges::any_of(map.targets, [](const Target& t) { return t.num > 0; }),
            "the goals are met before the first move");
}

void CheckCreators(const MapData& map) {
    constexpr int kMaxWeight = 100'000;  // The spawn pools hold three entries for each unit of weight.
    // A set, so that two rows for the same colour count once. Rows with code 1 and weights 5 and 3
    // still make one colour, and the level needs another.
    std::set<int> colours;
    for (const Creator& creator : map.creators) {
        Require(Within(creator.k, 1, Code(CreatorCode::HoneyBottle)), "unknown creator code");
        Require(creator.v <= kMaxWeight, "a creator's weight is too large");
        if (creator.k <= kColourCount && creator.v > 0) colours.insert(creator.k);
    }
    Require(colours.size() >= 2, "at least two colours must drop");
}

/// The cells of one storey of the board, each of which holds one object at most.
class Storey {
public:
    // Keeps a reference to the map, which must outlive the storey. `m_taken` has one flag for each
    // cell, in the order of `boradData`.
    explicit Storey(const MapData& map) : m_map(map), m_taken(map.boradData.size()) {}

    // Marks the cells of `entry` as taken, and fails if one is closed or already marked.
    // `IsPlayable` is false off the board, so testing it first keeps `IndexOf` within `m_taken`.
    void Claim(ObjectType layer, const ObjElement& entry) {
        Require(m_map.IsPlayable(entry.Pos()), entry, "an object is not on a playable cell");
        for (const CellPos cell : CellsOf(layer, entry)) {
            Require(m_map.IsPlayable(cell), entry, "an object reaches beyond the playable cells");
            Require(!m_taken[m_map.IndexOf(cell)], cell, "two objects overlap");
            m_taken[m_map.IndexOf(cell)] = true;
        }
    }

private:
    const MapData& m_map;
    std::vector<bool> m_taken;
};

void CheckFootprints(const MapData& map) {
    // Objects collide only within one storey, so a box may stand on a floor tile, inside a cage
    // and under a cover, but not on the cell of an obstacle.
    Storey standing(map), floor(map), cages(map), covers(map);
    for (const auto& entry : map.objBoxes) standing.Claim(ObjectType::BOX, entry);
    for (const auto& entry : map.objObstacles) standing.Claim(ObjectType::OBSTACLE, entry);
    for (const auto& entry : map.objBigObstacles) standing.Claim(ObjectType::BIGOBSTACLE, entry);
    for (const auto& entry : map.objFloor) floor.Claim(ObjectType::FLOOR, entry);
    for (const auto& entry : map.objCage) cages.Claim(ObjectType::CAGE, entry);
    // A barrier takes up standing room, so it may not share a cell with a box or an obstacle. The
    // other rubber kinds lie over what stands there.
    for (const auto& entry : map.objRubber) {
        (entry.Is(RubberKind::Barrier) ? standing : covers).Claim(ObjectType::RUBBER, entry);
    }
    // Marks claim nothing: they may share a cell with anything, and the cell need not be playable.
    for (const auto* marks : {&map.objTp, &map.objSetup}) {
        for (const auto& entry : *marks) Require(map.Contains(entry.Pos()), entry, "a mark is off the board");
    }
}

void CheckBox(const ObjElement& box) {
    if (box.Is(BoxKind::Piece)) {
        Require(Within(box.type, 1, kCoinOrEmptyType), box, "unknown type of piece");
        // The level is one less than the `SpecialType`, so 0 to 4 are good: level 4 gives 5,
        // `Fly_Clear`, and level -1 would give `No_Clear`.
        Require(box.type != kSpecialPieceType || Within(box.level + 1, 1, Code(SpecialType::Fly_Clear)), box,
                "unknown special piece");
    }
    if (box.Is(BoxKind::Bear)) Require(Within(box.level, 1, kMaxStrength), box, "a bear's level must be 1 to 3");
    if (box.Is(BoxKind::PropsBag)) Require(IsSpecialChoice(box.specified), box, "a bag holds 0 or digits 1 to 5");
}

void CheckObstacle(const ObjElement& entry) {
    // A missing or unreadable count becomes 0, which fails the tests below that need 1 or 2 at
    // least.
    const int count = ParseCount(entry.specified).value_or(0);
    switch (static_cast<ObstacleKind>(entry.kind)) {
        case ObstacleKind::Crate:
            Require(Within(entry.type, 1, kColourCount + 1), entry, "unknown type of crate");
            [[fallthrough]];
        case ObstacleKind::Stone: return Require(Within(entry.level, 1, kMaxStrength), entry, "level must be 1 to 3");
        case ObstacleKind::Ruler:
        case ObstacleKind::SteelRuler:
            return Require(Within(entry.type, 1, 4) && entry.level == 1 && count >= 2, entry,
                           "a ruler needs a direction, level 1 and a length of 2 or more");
        case ObstacleKind::Cupboard:
        case ObstacleKind::Ice: return Require(entry.type >= 1, entry, "groups are numbered from 1");
        case ObstacleKind::Cannon:
            return Require(Within(entry.type, 1, kColourCount) && Within(entry.level, 1, 4) && count >= 1, entry,
                           "a cannon needs a colour, a direction and a count");
        case ObstacleKind::BubbleGun:
        case ObstacleKind::Macaroon:
            // An empty list of openings is the sign of an unknown part or shape. `WalkPipe` later
            // casts the same numbers, so they are settled here.
            return Require(!PipeOpenings(static_cast<PipePart>(entry.type), entry.level).empty(), entry,
                           "a path piece is a head, a body or a corner, of a known shape");
        case ObstacleKind::TwoCellBox: return Require(Within(entry.level, 1, 2), entry, "level must be 1 or 2");
        default: return;
    }
}

void CheckBigObstacle(const ObjElement& entry) {
    // The colours are read only when there are four characters, one for each can.
    if (entry.Is(BigObstacleKind::Refrigerator) && entry.specified.size() == 4) {
        Require(AllColours(entry.specified), entry, "a refrigerator's cans need colours 1 to 5");
    }
    if (entry.Is(BigObstacleKind::Lamp)) {
        Require(Within(entry.type, 1, kColourCount) && AllColours(entry.specified), entry,
                "a lamp needs colours 1 to 5");
    }
    if (entry.Is(BigObstacleKind::EnergyBuilding)) {
        Require(ParseCount(entry.specified).value_or(0) >= 1, entry, "an energy building needs its charges");
    }
}

void CheckSpawner(const ObjElement& entry) {
    const std::string& text = entry.specified;
    Require(Within(entry.kind, 0, Code(SpawnerCode::StrongBear)), entry, "unknown spawner code");
    // Text is optional for every spawner code. The two codes below hold digits that are choices
    // rather than a count, so they are dealt with before the number test.
    if (text.empty()) return;
    if (entry.Is(SpawnerCode::Cycle)) return Require(AllColours(text), entry, "a cycle is made of colours 1 to 5");
    if (entry.Is(SpawnerCode::Special)) return Require(IsSpecialChoice(text), entry, "unknown special piece");
    Require(ParseCount(text).has_value(), entry, "a spawner's text must be a number");
    if (entry.Is(SpawnerCode::OneOfDigits)) Require(text.size() <= 4, entry, "a choice has four digits at most");
}

// An id that no cell uses is fine. Otherwise one of its cells must carry the description, and the
// first in list order is the one that is read.
void CheckWindow(const MapData& map, int id) {
    std::vector<const ObjElement*> cells, described;
    for (const auto& entry : map.objRubber) {
        if (!entry.Is(RubberKind::Window) || entry.level != id) continue;
        cells.push_back(&entry);
        if (!entry.specified.empty()) described.push_back(&entry);
    }
    if (cells.empty()) return;
    Require(!described.empty(), *cells.front(), "a window has no description");
    const auto spec = WindowSpec::Parse(described.front()->specified);
    Require(
        spec && spec->count >= 1 && Within(spec->size.columns, 1, map.width) && Within(spec->size.rows, 1, map.height),
        *described.front(), "a window's description must be COLOUR:count:columns:rows");
}

void CheckCovers(const MapData& map) {
    for (const auto& entry : map.objRubber) {
        if (entry.Is(RubberKind::Window)) Require(Within(entry.level, 1, kMaxWindowId), entry, "window ids are 1 to 9");
        if (entry.Is(RubberKind::Barrier)) {
            Require(Within(entry.level, 1, kBarrierShapeCount), entry, "unknown shape of barrier");
        }
    }
    // The loop above has refused ids outside 1 to 9, so this reaches every window.
    for (int id = 1; id <= kMaxWindowId; ++id) CheckWindow(map, id);
    for (const auto& entry : map.objCage) {
        if (entry.Is(CageKind::Cage)) Require(Within(entry.level, 1, 2), entry, "a cage's level must be 1 or 2");
    }
    for (const auto& entry : map.objFloor) {
        if (entry.Is(FloorKind::Grass)) Require(Within(entry.level, 1, 2), entry, "grass has level 1 or 2");
    }
}

/// Follows the pipe as `head` would eat it, and returns how many path pieces lie between it and the other head.
int WalkPipe(const MapData& map, const ObjElement& head) {
    // `CheckObstacle` has already accepted the head's level, so the cast gives a known direction.
    CellPos step = StepOf(static_cast<PipeHead>(head.level));
    CellPos cell = head.Pos();
    for (int pieces = 0;; ++pieces) {
        cell = cell + step;
        const ObjElement* part = Find(map.objObstacles, Code(ObstacleKind::BubbleGun), cell);
        // The limit on `pieces` ends a walk that would circle without meeting a head: no pipe has
        // more pieces than the level has obstacles.
        Require(part && pieces < std::ssize(map.objObstacles), head, "a bubble gun's pipe leads nowhere");
        // A body leaves `step` as it is, so the walk goes straight on. From a head at (2, 5) with
        // step (1, 0), bodies at (3, 5) and (4, 5) and a head at (5, 5) give 2.
        if (part->type == Code(PipePart::Body)) continue;
        auto openings = PipeOpenings(static_cast<PipePart>(part->type), part->level);
        // Takes away the side through which the walk came in: after a step of (1, 0), the part
        // must open towards (-1, 0). What is left in `openings` decides the next two lines.
        Require(std::erase(openings, CellPos{} - step) == 1, *part, "a bubble gun's parts do not join");
        // No other way out means that this is the far head. A corner still has one opening, which
        // becomes the new direction.
        if (openings.empty()) return pieces;
        step = openings.front();
    }
}

// Each gun is walked from both of its heads, so its pieces are counted twice. A gun with 3 pieces
// gives `parts` 3 and `walked` 6; one stray piece makes `parts` 4, and 6 is not 8.
void CheckGuns(const MapData& map) {
    int parts = 0, walked = 0;
    for (const auto& entry : map.objObstacles) {
        if (!entry.Is(ObstacleKind::BubbleGun)) continue;
        if (entry.type != Code(PipePart::Head)) {
            ++parts;
            continue;
        }
        const int pieces = WalkPipe(map, entry);
        Require(pieces >= 1, entry, "a bubble gun needs a piece of pipe between its heads");
        walked += pieces;
    }
    Require(walked == 2 * parts, "a piece of pipe belongs to no bubble gun");
}

/// Paths are cycles exactly when every tile sends its macaroon to a tile of its path that no other sends one to.
void CheckMacaroons(const MapData& map) {
    // Board indices of the tiles that a macaroon has been sent to. With A to B, B to C and C to B,
    // the second arrival at B is refused, as nothing would ever reach A.
    std::set<int> reached;
    for (const auto& tile : map.objObstacles) {
        if (!tile.Is(ObstacleKind::Macaroon)) continue;
        const ObjElement* arrow = Find(map.objCage, Code(CageKind::MacaroonArrow), tile.Pos());
        Require(arrow && Within(arrow->level, 1, 4), tile, "a macaroon has no arrow");
        // The arrow normally leads to the neighbouring cell, but an end point in `specified`
        // replaces that step, which lets a path close over a distance.
        const auto next = arrow->specified.empty() ? tile.Pos() + StepOf(static_cast<ArrowDirection>(arrow->level))
                                                   : ParseEndPoint(arrow->specified);
        // An unreadable end point becomes a cell off the board only so that `onto` has a value;
        // the test of `next` below still refuses it.
        const CellPos onto = next.value_or(CellPos{-1, -1});
        Require(next && Find(map.objObstacles, tile.kind, onto), tile, "a macaroon path leads off its tiles");
        const ObjElement* nextArrow = Find(map.objCage, arrow->kind, onto);
        // `insert` reports false for a cell already reached. `IndexOf` is in range because `onto`
        // holds a tile, and `CheckFootprints` found every tile on a playable cell.
        Require(nextArrow && nextArrow->type == arrow->type && reached.insert(map.IndexOf(onto)).second, tile,
                "a macaroon path is not a cycle");
    }
}

}  // namespace

// Only the first fault is reported, so a level with several needs a new call after each
// correction. Exceptions other than `Fault` pass through to the caller.
std::optional<std::string> FindLevelFault(const MapData& map) {
    try {
        CheckGrid(map);
        CheckGoals(map);
        CheckCreators(map);
        std::ranges::for_each(map.objBoxes, CheckBox);
        std::ranges::for_each(map.objObstacles, CheckObstacle);
        std::ranges::for_each(map.objBigObstacles, CheckBigObstacle);
        std::ranges::for_each(map.objSetup, CheckSpawner);
        CheckCovers(map);
        CheckFootprints(map);
        // The pipe and path checks rely on the parts, shapes and positions accepted above, so they
        // stay last.
        CheckGuns(map);
        CheckMacaroons(map);
    } catch (const Fault& fault) {
        return fault.reason;
    }
    return std::nullopt;
}

}  // namespace vireo
