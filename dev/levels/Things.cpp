/*
 * Takes stock of a map: what lies on it, what can drop into it, and how much of a goal these can
 * give. Census goes once through the lists in kLists and the kDrops table, and keeps placed
 * objects apart from dropped kinds; its queries then work from those two and from the map itself.
 * Stock leaves out endless sources, which IsEndless reports, so judging whether a goal can be met
 * takes both. ListOf uses the same table of lists to open a map for changes.
 */
#include "levels/Things.h"

#include <algorithm>

namespace vireo::levels {
namespace {

using enum ObjectType;
using enum Form;

// Each row gives the drop's name, its spawner code, its creator code if it has one, and the name
// of the thing that arrives. Two drops may bring the same thing, as "oven" and "shutoven" do, so
// the first and last names are not interchangeable.
constexpr Drop kDrops[] = {
    {"coin", SpawnerCode::Coin, CreatorCode::Coin, "coin"},
    {"claw", SpawnerCode::Claw, CreatorCode::Claw, "claw"},
    {"vase", SpawnerCode::Vase, CreatorCode::Vase, "vase"},
    {"choice", SpawnerCode::OneOfDigits, std::nullopt, ""},
    {"ringbox", SpawnerCode::RingBox, CreatorCode::RingBox, "ringbox"},
    {"bear", SpawnerCode::Bear, CreatorCode::Bear, "bear"},
    {"special", SpawnerCode::Special, std::nullopt, ""},
    {"rock", SpawnerCode::Rock, CreatorCode::Rock, "rock"},
    {"flowerpot", SpawnerCode::FlowerPot, CreatorCode::FlowerPot, "flowerpot"},
    {"oven", SpawnerCode::OpenOven, CreatorCode::Oven, "oven"},
    {"shutoven", SpawnerCode::ShutOven, std::nullopt, "oven"},
    {"bag", SpawnerCode::PropsBag, std::nullopt, "bag"},
    {"lantern", SpawnerCode::Lantern, CreatorCode::Lantern, "lantern"},
    {"pizza", SpawnerCode::Pizza, std::nullopt, "pizza"},
    {"shell", SpawnerCode::Shell, CreatorCode::Shell, "shell"},
    {"honey", SpawnerCode::HoneyBottle, CreatorCode::HoneyBottle, "honey"},
    {"strongbear", SpawnerCode::StrongBear, std::nullopt, "bear"},
};

// A pointer to member rather than to a list, so that one table serves both the const map of Census
// and the changeable one of ListOf.
struct LayerList {
    ObjectType layer;
    List<ObjElement> MapData::*list;
};
constexpr LayerList kLists[] = {
    {BOX, &MapData::objBoxes},   {OBSTACLE, &MapData::objObstacles}, {BIGOBSTACLE, &MapData::objBigObstacles},
    {FLOOR, &MapData::objFloor}, {RUBBER, &MapData::objRubber},      {CAGE, &MapData::objCage},
    {TP, &MapData::objTp},       {SETUP, &MapData::objSetup},
};

constexpr int kChicksPerHouse = 3;

// Decides whether a placed entry counts towards a goal, for both Stock and IsEndless, so that they
// agree on what a source is.
bool Yields(const Placed& placed, Goal goal) {
    // Of a bubble gun, only the heads count.
    return placed.thing.goal == goal && (placed.thing.form != Gun || placed.entry.type == Code(PipePart::Head));
}

}  // namespace

// Gives null for an unknown name. The pointer leads into the constant table and stays valid.
const Drop* FindDrop(std::string_view name) {
    const auto found = std::ranges::find(kDrops, name, &Drop::name);
    return found == std::end(kDrops) ? nullptr : found;
}

std::span<const Drop> AllDrops() {
    return kDrops;
}

// The reference leads into the map itself, so changes made through it change the map. Layers that
// are not in kLists throw.
List<ObjElement>& ListOf(MapData& map, ObjectType layer) {
    const auto found = std::ranges::find(kLists, layer, &LayerList::layer);
    if (found == std::end(kLists)) throw Error("the game reads no such list");
    return map.*found->list;
}

Census::Census(const MapData& map) : m_map(map) {
    for (const auto& [layer, list] : kLists) {
        for (const ObjElement& entry : map.*list) {
            // Entries that match no known thing are left out, so no query that goes by objects
            // sees them.
            if (const Thing* thing = FindThing(layer, entry)) m_objects.push_back({*thing, entry});
        }
    }
    for (const Drop& drop : kDrops) {
        const auto spawns = [&](const ObjElement& entry) { return entry.Is(drop.spawner); };
        // The optional code is tested before it is read, as some drops have no creator. A creator
        // with a weight of 0 drops nothing and does not count.
        const auto creates = [&](const Creator& c) { return drop.creator && c.k == Code(*drop.creator) && c.v > 0; };
        // Either source is enough: a spawner on the board or a creator for the whole map.
        if (!std::ranges::any_of(map.objSetup, spawns) && !std::ranges::any_of(map.creators, creates)) continue;
        if (const Thing* thing = FindThing(drop.thing)) m_dropped.push_back(thing);
    }
}

std::vector<const Thing*> Census::Kinds() const {
    std::vector<const Thing*> kinds;
    const auto add = [&](const Thing* thing) {
        // Kinds are told apart by address. This also removes repeats within m_dropped, where two
        // drops may have added the same thing.
        if (std::ranges::find(kinds, thing) == kinds.end()) kinds.push_back(thing);
    };
    for (const Placed& placed : m_objects) add(&placed.thing);
    std::ranges::for_each(m_dropped, add);
    return kinds;
}

// Counts placed objects only; what may drop later is the matter of Drops.
int Census::Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(m_objects, name, [](const Placed& p) { return p.thing.name; }));
}

bool Census::Drops(std::string_view name) const {
    return std::ranges::count(m_dropped, name, &Thing::name) > 0;
}

bool Census::DropsColour(int colour) const {
    // Creators use the colour's own number as their code, so no table is needed here.
    return std::ranges::any_of(m_map.creators, [&](const Creator& c) { return c.k == colour && c.v > 0; });
}

int Census::ColourCount() const {
    int count = 0;
    for (int colour = 1; colour <= kColourCount; ++colour) count += DropsColour(colour);
    return count;
}

bool Census::Makes(Goal goal) const {
    return std::ranges::count(Kinds(), goal, &Thing::makes) > 0;
}

int Census::Stock(Goal goal) const {
    int stock = 0;
    if (goal == Goal::Carpet) {
        // Carpet can spread to every cell with a code of 0 or more, less one for each object that
        // is permanent or already carpet. With 80 such cells, 3 permanent objects and 5 carpets,
        // 72 are left. If nothing on the map makes carpet, the stock is 0.
        stock = static_cast<int>(std::ranges::count_if(m_map.boradData, [](int code) { return code >= 0; }));
        for (const Placed& placed : m_objects) stock -= placed.thing.Has(kPermanent) || placed.thing.name == "carpet";
        return Makes(goal) ? stock : 0;
    }
    for (const Placed& placed : m_objects) {
        // The endless mark is not an amount and must stay out of the sum.
        if (Yields(placed, goal) && placed.thing.yield != kEndless) stock += placed.thing.yield;
    }
    // Chicks inside henhouses are not in the yields summed above: two henhouses add 6.
    return goal == Goal::Chick ? stock + kChicksPerHouse * Count("henhouse") : stock;
}

bool Census::IsEndless(Goal goal) const {
    // IsColour has to come first, as only then is the goal's code a colour number.
    if (IsColour(goal) && DropsColour(Code(goal))) return true;
    // One that leaves is replaced for as long as the goal wants more.
    if (goal == Goal::Chick || goal == Goal::Monster) return Count(GoalName(goal)) > 0;
    // Shells drop for the windows that want them, not for their own goal.
    if (goal != Goal::Shell && std::ranges::count(m_dropped, goal, &Thing::goal) > 0) return true;
    return std::ranges::any_of(m_objects,
                               [&](const Placed& p) { return Yields(p, goal) && p.thing.yield == kEndless; });
}

std::optional<int> Census::Wanted(Goal goal) const {
    // No value means that the level does not ask for this goal, which differs from a target whose
    // number is 0.
    const auto found = std::ranges::find(m_map.targets, Code(goal), &Target::type);
    return found == m_map.targets.end() ? std::nullopt : std::optional(found->num);
}

}  // namespace vireo::levels
