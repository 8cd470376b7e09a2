#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/level/MapData.h"

// The catalogue of all that a level can hold, by the names that the text form uses.

namespace vireo::levels {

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
};

/// Hats, carrot pots and flower beds throw this many at a time, and never fewer.
constexpr int kItemsPerThrow = 3;

/// A `Thing::yield` without limit.
constexpr int kEndless = -1;

struct Thing {
    std::string_view name;
    ObjectType layer;
    int kind;
    int type;
    int level;
    Form form;
    unsigned traits;
    float effort;  ///< Roughly the moves that one adds to a level, per level of strength.
    Goal goal = Goal::None;
    int yield = 1;            ///< What one entry counts for `goal`.
    Goal makes = Goal::None;  ///< The goal whose items it puts on the board.

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

std::span<const Thing> AllThings();
const Thing* FindThing(std::string_view name);

/// The ways in which a piece can be dropped in during play.
struct Drop {
    std::string_view name;
    SpawnerCode spawner;
    std::optional<CreatorCode> creator;
    std::string_view thing;  ///< What it drops, if that is a goal piece.
};

std::span<const Drop> AllDrops();
const Drop* FindDrop(std::string_view name);

std::string_view GoalName(Goal goal);
std::optional<Goal> FindGoal(std::string_view name);

/// The colours' letters, in the order of their numbers.
constexpr std::string_view kColourLetters = "rybgp";

constexpr bool IsColour(Goal goal) {
    return goal >= Goal::Red && goal <= Goal::Pink;
}

/// The list of `map` that holds the layer's objects.
List<ObjElement>& ListOf(MapData& map, ObjectType layer);

/// An entry of a level with its catalogue row.
struct Placed {
    const Thing& thing;
    const ObjElement& entry;
};

/// What a level holds. It refers into the level, which must outlive it.
class Census {
public:
    explicit Census(const MapData& map);

    const MapData& Map() const { return m_map; }
    const std::vector<Placed>& Objects() const { return m_objects; }

    /// The goal pieces that the refill may drop.
    const std::vector<const Thing*>& Dropped() const { return m_dropped; }

    /// Each kind that is placed or dropped, once.
    std::vector<const Thing*> Kinds() const;

    int Count(std::string_view name) const;
    bool Drops(std::string_view name) const;
    bool DropsColour(int colour) const;
    int ColourCount() const;

    /// Whether something placed or dropped puts items of `goal` on the board.
    bool Makes(Goal goal) const;

    /// The count of `goal` that clearing the whole board gives, without dispensers and drops.
    int Stock(Goal goal) const;

    /// Whether a dispenser or a drop gives as many of `goal` as are asked for.
    bool IsEndless(Goal goal) const;

    /// The level's count for `goal`, if it is one of its goals.
    std::optional<int> Wanted(Goal goal) const;

private:
    const MapData& m_map;
    std::vector<Placed> m_objects;
    std::vector<const Thing*> m_dropped;
};

}  // namespace vireo::levels
