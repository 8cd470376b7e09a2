#pragma once

#include <span>
#include <string_view>

#include "board/level/MapData.h"

// The one description of every kind that a level can hold, and of every goal: what the level text calls it, where the
// level file keeps it, what it counts for, the template that plays it and what the level tools know of it. Rows are
// added to KindTable.cpp, whose tests check the game's other lists against them; nothing else includes this header
// but the few that read the rows, so a new row recompiles that file alone.

namespace vireo {

/// How the cells drawn with one symbol become objects.
enum class Form {
    Cell,      ///< One object on each cell.
    Block,     ///< The drawn area is tiled with the kind's footprint.
    Ruler,     ///< One object on each straight run.
    Cannon,    ///< Two cells in its direction.
    Group,     ///< Connected cells share a group number.
    Window,    ///< One object on each rectangle.
    Barrier,   ///< One object on each rectangle.
    Gun,       ///< A line with two ends.
    Macaroon,  ///< A line or a ring.
    Spawner,   ///< A spawn cell's setting.
};

enum Trait : unsigned {
    kPlain = 0,
    kLevelled = 1 << 0,    ///< Its number is its `level`.
    kCounted = 1 << 1,     ///< Its number is its `specified`.
    kColoured = 1 << 2,    ///< Takes a colour.
    kColourList = 1 << 3,  ///< Takes colour letters, such as "rryb".
    kDirected = 1 << 4,    ///< Takes a direction.
    kPermanent = 1 << 5,   ///< Never leaves the board.
    kThrower = 1 << 6,     ///< Reserves cells for what it throws.
    kGoalPiece = 1 << 7,   ///< Falls, but does not match.
    kBasic = 1 << 8,       ///< Needs no introduction.
    kHandMade = 1 << 9,    ///< The generator leaves it to hand-made levels.
    kRecounted = 1 << 10,  ///< A floor whose goal is counted afresh when turf, flower beds or petals spread.
};

/// A `Thing::yield` without limit.
constexpr int kEndless = -1;

/// One row of the description: a kind, or one type of a kind, as a level holds it.
struct Thing {
    std::string_view name;  ///< in the level text
    ObjectType layer;       ///< the list of the level file that holds it
    int kind;
    int type;   ///< the first type that is this thing; the types up to the next row's are too
    int level;  ///< of a piece, the first level that is this thing
    Form form;
    unsigned traits;
    float effort;  ///< Roughly the moves that one adds to a level, per level of strength.
    Goal goal = Goal::None;
    int yield = 1;            ///< What one entry counts for `goal`.
    Goal makes = Goal::None;  ///< The goal whose items it puts on the board.
    /// The template of a floor tile, and of an obstacle that is one object, for the kinds that `ObstacleFactory` does
    /// not build itself.
    std::string_view look = "";

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

/// A goal, by the id that `Target::type` holds.
struct GoalRow {
    Goal id;
    std::string_view name;  ///< in the text form's `goals` line, and in the driver's `board`
};

std::span<const Thing> AllThings();
std::span<const GoalRow> AllGoals();

const Thing* FindThing(std::string_view name);
/// The row of an entry of the level file's `layer` list; null for what no row describes.
const Thing* FindThing(ObjectType layer, const ObjElement& entry);

/// Whether a level may have `id` as a goal.
bool IsGoalId(int id);
/// One past the highest goal id.
int GoalIdEnd();
/// "" for no goal.
std::string_view GoalName(Goal goal);
std::optional<Goal> FindGoal(std::string_view name);

}  // namespace vireo
