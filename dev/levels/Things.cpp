#include "levels/Things.h"

#include <algorithm>

namespace vireo::levels {
namespace {

using enum ObjectType;
using enum Form;

// Rows of one kind are in the order of their types and levels, which `Identify` relies on. The effort of a dispenser
// is for one item from one dispenser, and that of a ruler or barrier for one cell.
constexpr Thing kThings[] = {
    {"red", BOX, Code(BoxKind::Piece), 1, 0, Cell, kBasic, 0},
    {"yellow", BOX, Code(BoxKind::Piece), 2, 0, Cell, kBasic, 0},
    {"blue", BOX, Code(BoxKind::Piece), 3, 0, Cell, kBasic, 0},
    {"green", BOX, Code(BoxKind::Piece), 4, 0, Cell, kBasic, 0},
    {"pink", BOX, Code(BoxKind::Piece), 5, 0, Cell, kBasic, 0},
    {"rowrocket", BOX, Code(BoxKind::Piece), kSpecialPieceType, 0, Cell, kBasic, -0.4f},
    {"columnrocket", BOX, Code(BoxKind::Piece), kSpecialPieceType, 1, Cell, kBasic, -0.4f},
    {"tnt", BOX, Code(BoxKind::Piece), kSpecialPieceType, 2, Cell, kBasic, -0.8f},
    {"lightball", BOX, Code(BoxKind::Piece), kSpecialPieceType, 3, Cell, kBasic, -1.0f},
    {"propeller", BOX, Code(BoxKind::Piece), kSpecialPieceType, 4, Cell, kBasic, -0.3f},
    {"coin", BOX, Code(BoxKind::Piece), kCoinOrEmptyType, kCoinLevel, Cell, kGoalPiece, 0, Goal::Coin},
    {"empty", BOX, Code(BoxKind::Piece), kCoinOrEmptyType, kEmptyLevel, Cell, kBasic, 0},
    {"claw", BOX, Code(BoxKind::Claw), 1, 1, Cell, kGoalPiece, 0.26f, Goal::Claw},
    {"teacup", BOX, Code(BoxKind::Claw), 2, 1, Cell, kGoalPiece | kColoured, 0.55f, Goal::TeaCup},
    {"vase", BOX, Code(BoxKind::Vase), 1, 1, Cell, kGoalPiece, 0.52f, Goal::Vase},
    {"shell", BOX, Code(BoxKind::Vase), 2, 1, Cell, kGoalPiece, 0.52f, Goal::Shell},
    {"chick", BOX, Code(BoxKind::Chick), 1, 1, Cell, kGoalPiece, 2.2f, Goal::Chick},
    {"monster", BOX, Code(BoxKind::Chick), 2, 1, Cell, kGoalPiece, 3.4f, Goal::Monster},
    {"bear", BOX, Code(BoxKind::Bear), 1, 1, Cell, kGoalPiece | kLevelled, 0.7f, Goal::Bear},
    {"ringbox", BOX, Code(BoxKind::RingBox), 1, 1, Cell, kGoalPiece, 0.8f, Goal::RingBox},
    {"flowerpot", BOX, Code(BoxKind::FlowerPot), 1, 1, Cell, kGoalPiece, 1.7f, Goal::FlowerPot, 1, Goal::PinkGrass},
    {"rock", BOX, Code(BoxKind::Rock), 1, 1, Cell, kGoalPiece, 0.95f, Goal::Rock},
    {"oven", BOX, Code(BoxKind::Oven), 1, 1, Cell, kGoalPiece | kLevelled, 0.5f, Goal::Oven},
    {"bag", BOX, Code(BoxKind::PropsBag), 1, 1, Cell, kGoalPiece | kCounted, 0},
    {"lantern", BOX, Code(BoxKind::Lantern), 1, 1, Cell, kGoalPiece, 0.85f, Goal::Lantern},
    {"pizza", BOX, Code(BoxKind::Pizza), 1, 1, Cell, kGoalPiece, 1.1f, Goal::Pizza},
    {"honey", BOX, Code(BoxKind::HoneyBottle), 1, 1, Cell, kGoalPiece, 1.7f, Goal::HoneyBottle, 1, Goal::Jam},
    {"rocketbox", BOX, Code(BoxKind::RocketBox), 1, 1, Cell, kGoalPiece, -0.1f},

    {"crate", OBSTACLE, Code(ObstacleKind::Crate), 1, 1, Cell, kLevelled, 0.27f, Goal::Crate},
    {"colourbox", OBSTACLE, Code(ObstacleKind::Crate), 2, 1, Cell, kLevelled | kColoured, 0.58f, Goal::ColourBox},
    {"toaster", OBSTACLE, Code(ObstacleKind::Toaster), 1, 1, Cell, kPermanent, 1.7f, Goal::Toast, kEndless},
    {"cookiebox", OBSTACLE, Code(ObstacleKind::Toaster), 2, 1, Cell, kPlain, 1.7f, Goal::Cookie, kEndless},
    {"stone", OBSTACLE, Code(ObstacleKind::Stone), 1, 1, Cell, kLevelled, 0.7f, Goal::Stone},
    {"ruler", OBSTACLE, Code(ObstacleKind::Ruler), 1, 1, Ruler, kDirected, 0.6f, Goal::Ruler},
    {"hat", OBSTACLE, Code(ObstacleKind::MagicHat), 1, 1, Cell, kPermanent | kThrower, 2.6f, Goal::Pink, kEndless},
    {"cupboard", OBSTACLE, Code(ObstacleKind::Cupboard), 1, 1, Group, kPlain, 0.55f, Goal::Cup},
    {"ice", OBSTACLE, Code(ObstacleKind::Ice), 1, 1, Group, kPlain, 0.6f, Goal::Ice},
    {"cannon", OBSTACLE, Code(ObstacleKind::Cannon), 1, 1, Cannon, kColoured | kDirected | kCounted, 0},
    {"steelruler", OBSTACLE, Code(ObstacleKind::SteelRuler), 1, 1, Ruler, kDirected, 1.2f, Goal::SteelRuler},
    {"carrotpot", OBSTACLE, Code(ObstacleKind::CarrotPot), 1, 1, Cell, kPermanent | kThrower, 2.4f, Goal::Carrot,
     kEndless},
    {"flowerbed", OBSTACLE, Code(ObstacleKind::FlowerBed), 1, 1, Cell, kPermanent, 2.8f, Goal::Grass, kEndless},
    {"coffee", OBSTACLE, Code(ObstacleKind::CoffeeMachine), 1, 1, Cell, kPlain, 4.5f, Goal::Coffee, kEndless},
    {"gun", OBSTACLE, Code(ObstacleKind::BubbleGun), 1, 1, Gun, kPlain, 0.9f, Goal::BubbleGun},
    {"macaroon", OBSTACLE, Code(ObstacleKind::Macaroon), 1, 1, Macaroon, kPlain, 0.8f, Goal::Macaroon},
    {"energyball", OBSTACLE, Code(ObstacleKind::EnergyBall), 1, 1, Cell, kGoalPiece, 0.5f},
    {"mushroom", OBSTACLE, Code(ObstacleKind::Mushroom), 1, 1, Cell, kPlain, 0.4f},
    {"carpetbox", OBSTACLE, Code(ObstacleKind::TwoCellBox), 1, 1, Block, kDirected, 0.3f, Goal::None, 0, Goal::Carpet},

    {"books", BIGOBSTACLE, Code(BigObstacleKind::BookCabinet), 1, 1, Block, kPlain, 2.4f, Goal::Book, 10},
    {"fridge", BIGOBSTACLE, Code(BigObstacleKind::Refrigerator), 1, 1, Block, kColourList, 2.8f, Goal::Can, 4},
    {"turf", BIGOBSTACLE, Code(BigObstacleKind::Turf), 1, 1, Block, kPlain, 6.0f, Goal::Turf, 1, Goal::Grass},
    {"trunk", BIGOBSTACLE, Code(BigObstacleKind::Trunk), 1, 1, Block, kPlain, 4.2f, Goal::Trunk},
    {"firework", BIGOBSTACLE, Code(BigObstacleKind::Firework), 1, 1, Block, kPlain, 3.6f, Goal::Firework, 8},
    {"henhouse", BIGOBSTACLE, Code(BigObstacleKind::ChickHouse), 1, 1, Block, kThrower, 6.0f, Goal::ChickHouse, 1,
     Goal::Chick},
    {"lamp", BIGOBSTACLE, Code(BigObstacleKind::Lamp), 1, 1, Block, kColourList, 5.5f, Goal::Lamp, 6},
    {"basket", BIGOBSTACLE, Code(BigObstacleKind::Basket), 1, 1, Block, kPlain, 3.2f, Goal::Ball, 6},
    {"popcorn", BIGOBSTACLE, Code(BigObstacleKind::PopcornMachine), 1, 1, Block, kThrower, 4.2f, Goal::Popcorn, 4},
    {"cactus", BIGOBSTACLE, Code(BigObstacleKind::Cactus), 1, 1, Block, kPlain, 3.8f, Goal::Cactus, 4},
    {"duck", BIGOBSTACLE, Code(BigObstacleKind::JellyDuck), 1, 1, Block, kThrower, 3.8f, Goal::JellyDuck, 3},
    {"alien", BIGOBSTACLE, Code(BigObstacleKind::Alien), 1, 1, Block, kThrower, 5.0f, Goal::Alien},
    {"fruit", BIGOBSTACLE, Code(BigObstacleKind::FlowerFruit), 1, 1, Block, kPlain, 8.0f, Goal::FlowerFruit},
    {"energy", BIGOBSTACLE, Code(BigObstacleKind::EnergyBuilding), 1, 1, Block, kCounted, 4.0f, Goal::EnergyBuilding},

    {"grass", FLOOR, Code(FloorKind::Grass), 1, 1, Cell, kLevelled, 0.2f, Goal::Grass},
    {"carpet", FLOOR, Code(FloorKind::Carpet), 1, 1, Cell, kPlain, 0.24f, Goal::None, 0, Goal::Carpet},
    {"lfloor", FLOOR, Code(FloorKind::LFloor), 1, 1, Cell, kPlain, 0.55f, Goal::LFloor},
    {"mud", FLOOR, Code(FloorKind::Mud), 1, 1, Cell, kPlain, 0.32f, Goal::Mud},

    {"jam", RUBBER, Code(RubberKind::Jam), 1, 1, Cell, kPlain, 0.28f, Goal::Jam},
    {"window", RUBBER, Code(RubberKind::Window), 1, 1, Window, kColoured | kCounted, 0.2f},
    {"roof", RUBBER, Code(RubberKind::Roof), 1, 1, Cell, kPlain, 0.55f, Goal::Roof},
    {"barrier", RUBBER, Code(RubberKind::Barrier), 1, 1, Barrier, kPlain, 0.7f, Goal::Barrier},

    {"cage", CAGE, Code(CageKind::Cage), 1, 1, Cell, kLevelled, 0.22f},

    {"exit", TP, 0, kExitType, 0, Cell, kBasic, 0},
    {"cycle", SETUP, Code(SpawnerCode::Cycle), 0, 0, Cell, kBasic | kColourList, 0},
    {"drop", SETUP, Code(SpawnerCode::Coin), 0, 0, Spawner, kBasic | kCounted, 0},
};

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

constexpr std::string_view kGoalNames[] = {
    "",          "red",       "yellow", "blue",  "green",   "pink",       "crate",    "grass",    "books",
    "toast",     "claw",      "cans",   "stone", "turf",    "jam",        "trunk",    "vase",     "coin",
    "chick",     "colourbox", "ruler",  "bear",  "ringbox", "flowerpot",  "firework", "cups",     "henhouse",
    "pinkgrass", "rock",      "ice",    "lamp",  "monster", "steelruler", "cookies",  "oven",     "carrots",
    "lantern",   "balls",     "roof",   "",      "popcorn", "coffee",     "carpet",   "pizza",    "cactus",
    "honey",     "duck",      "alien",  "fruit", "gun",     "lfloor",     "shell",    "macaroon", "teacup",
    "energy",    "mud",       "barrier"};
static_assert(std::size(kGoalNames) == Code(Goal::Barrier) + 1);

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

const Thing* Identify(ObjectType layer, const ObjElement& entry) {
    const bool isPiece = layer == BOX && entry.Is(BoxKind::Piece);
    const Thing* found = nullptr;
    for (const Thing& thing : kThings) {
        if (thing.layer != layer || thing.kind != entry.kind || thing.type > entry.type) continue;
        if (!isPiece || thing.level <= entry.level) found = &thing;
    }
    return found;
}

bool Yields(const Placed& placed, Goal goal) {
    // Of a bubble gun, only the heads count.
    return placed.thing.goal == goal && (placed.thing.form != Gun || placed.entry.type == Code(PipePart::Head));
}

}  // namespace

std::span<const Thing> AllThings() {
    return kThings;
}

const Thing* FindThing(std::string_view name) {
    const auto found = std::ranges::find(kThings, name, &Thing::name);
    return found == std::end(kThings) ? nullptr : found;
}

const Drop* FindDrop(std::string_view name) {
    const auto found = std::ranges::find(kDrops, name, &Drop::name);
    return found == std::end(kDrops) ? nullptr : found;
}

std::span<const Drop> AllDrops() {
    return kDrops;
}

std::string_view GoalName(Goal goal) {
    return IsGoalId(Code(goal)) ? kGoalNames[Code(goal)] : "";
}

std::optional<Goal> FindGoal(std::string_view name) {
    const auto found = std::ranges::find(kGoalNames, name);
    if (name.empty() || found == std::end(kGoalNames)) return std::nullopt;
    return static_cast<Goal>(found - std::begin(kGoalNames));
}

List<ObjElement>& ListOf(MapData& map, ObjectType layer) {
    const auto found = std::ranges::find(kLists, layer, &LayerList::layer);
    if (found == std::end(kLists)) throw Error("the game reads no such list");
    return map.*found->list;
}

Census::Census(const MapData& map) : m_map(map) {
    for (const auto& [layer, list] : kLists) {
        for (const ObjElement& entry : map.*list) {
            if (const Thing* thing = Identify(layer, entry)) m_objects.push_back({*thing, entry});
        }
    }
    for (const Drop& drop : kDrops) {
        const auto spawns = [&](const ObjElement& entry) { return entry.Is(drop.spawner); };
        const auto creates = [&](const Creator& c) { return drop.creator && c.k == Code(*drop.creator) && c.v > 0; };
        if (!std::ranges::any_of(map.objSetup, spawns) && !std::ranges::any_of(map.creators, creates)) continue;
        if (const Thing* thing = FindThing(drop.thing)) m_dropped.push_back(thing);
    }
}

std::vector<const Thing*> Census::Kinds() const {
    std::vector<const Thing*> kinds;
    const auto add = [&](const Thing* thing) {
        if (std::ranges::find(kinds, thing) == kinds.end()) kinds.push_back(thing);
    };
    for (const Placed& placed : m_objects) add(&placed.thing);
    std::ranges::for_each(m_dropped, add);
    return kinds;
}

int Census::Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(m_objects, name, [](const Placed& p) { return p.thing.name; }));
}

bool Census::Drops(std::string_view name) const {
    return std::ranges::count(m_dropped, name, &Thing::name) > 0;
}

bool Census::DropsColour(int colour) const {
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
        stock = static_cast<int>(std::ranges::count_if(m_map.boradData, [](int code) { return code >= 0; }));
        for (const Placed& placed : m_objects) stock -= placed.thing.Has(kPermanent) || placed.thing.name == "carpet";
        return Makes(goal) ? stock : 0;
    }
    for (const Placed& placed : m_objects) {
        if (Yields(placed, goal) && placed.thing.yield != kEndless) stock += placed.thing.yield;
    }
    return goal == Goal::Chick ? stock + kChicksPerHouse * Count("henhouse") : stock;
}

bool Census::IsEndless(Goal goal) const {
    if (IsColour(goal) && DropsColour(Code(goal))) return true;
    // One that leaves is replaced for as long as the goal wants more.
    if (goal == Goal::Chick || goal == Goal::Monster) return Count(GoalName(goal)) > 0;
    // Shells drop for the windows that want them, not for their own goal.
    if (goal != Goal::Shell && std::ranges::count(m_dropped, goal, &Thing::goal) > 0) return true;
    return std::ranges::any_of(m_objects,
                               [&](const Placed& p) { return Yields(p, goal) && p.thing.yield == kEndless; });
}

std::optional<int> Census::Wanted(Goal goal) const {
    const auto found = std::ranges::find(m_map.targets, Code(goal), &Target::type);
    return found == m_map.targets.end() ? std::nullopt : std::optional(found->num);
}

}  // namespace vireo::levels
