#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/level/KindTable.h"

// What the level tools know of a level's contents, from the rows of board/level/KindTable.cpp.

namespace vireo::levels {

/// Hats, carrot pots and flower beds throw this many at a time, and never fewer.
constexpr int kItemsPerThrow = 3;

/// The ways in which a piece can be dropped in during play.
struct Drop {
    std::string_view name;
    SpawnerCode spawner;
    std::optional<CreatorCode> creator;
    std::string_view thing;  ///< What it drops, if that is a goal piece.
};

std::span<const Drop> AllDrops();
const Drop* FindDrop(std::string_view name);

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
