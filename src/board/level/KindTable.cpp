/*
 * Lists the kinds of thing that a level can hold and the goals that it can set, and answers
 * lookups in both lists. A thing is found by its name or by the numbers of a level entry, a goal
 * by its id or its name. Both tables are constant, so calls share nothing that changes, and the
 * pointers and spans handed out stay valid for the whole run. A goal's name can differ from that
 * of the thing which yields it: the fridge yields `Goal::Can`, named "cans". Searches take the
 * rows in turn, and the lookup by entry depends on their order.
 */
#include "board/level/KindTable.h"

#include <algorithm>

namespace vireo {
namespace {

using enum ObjectType;
using enum Form;

// A new kind is a row here, one line long. Rows of one kind are in the order of their types and levels, which
// `FindThing` relies on. The effort of a dispenser is for one item from one dispenser, and that of a ruler or barrier
// for one cell. The tests in tests/board/KindTableTest.cpp name whatever else a row needs. The formatter leaves the
// rows alone, so that each stays one line.
// clang-format off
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

    {"crate", OBSTACLE, Code(ObstacleKind::Crate), 1, 1, Cell, kLevelled, 0.27f, Goal::Crate, 1, Goal::None, "obstacle/crate"},
    {"colourbox", OBSTACLE, Code(ObstacleKind::Crate), 2, 1, Cell, kLevelled | kColoured, 0.58f, Goal::ColourBox, 1, Goal::None, "obstacle/crate"},
    {"toaster", OBSTACLE, Code(ObstacleKind::Toaster), 1, 1, Cell, kPermanent, 1.7f, Goal::Toast, kEndless},
    {"cookiebox", OBSTACLE, Code(ObstacleKind::Toaster), 2, 1, Cell, kPlain, 1.7f, Goal::Cookie, kEndless},
    {"stone", OBSTACLE, Code(ObstacleKind::Stone), 1, 1, Cell, kLevelled, 0.7f, Goal::Stone, 1, Goal::None, "obstacle/stone"},
    {"ruler", OBSTACLE, Code(ObstacleKind::Ruler), 1, 1, Ruler, kDirected, 0.6f, Goal::Ruler},
    {"hat", OBSTACLE, Code(ObstacleKind::MagicHat), 1, 1, Cell, kPermanent | kThrower, 2.6f, Goal::Pink, kEndless, Goal::None, "element_prefabs/MagicBox"},
    {"cupboard", OBSTACLE, Code(ObstacleKind::Cupboard), 1, 1, Group, kPlain, 0.55f, Goal::Cup},
    {"ice", OBSTACLE, Code(ObstacleKind::Ice), 1, 1, Group, kPlain, 0.6f, Goal::Ice},
    {"cannon", OBSTACLE, Code(ObstacleKind::Cannon), 1, 1, Cannon, kColoured | kDirected | kCounted, 0},
    {"steelruler", OBSTACLE, Code(ObstacleKind::SteelRuler), 1, 1, Ruler, kDirected, 1.2f, Goal::SteelRuler},
    {"carrotpot", OBSTACLE, Code(ObstacleKind::CarrotPot), 1, 1, Cell, kPermanent | kThrower, 2.4f, Goal::Carrot, kEndless, Goal::None, "element_prefabs/CarrotPot"},
    {"flowerbed", OBSTACLE, Code(ObstacleKind::FlowerBed), 1, 1, Cell, kPermanent, 2.8f, Goal::Grass, kEndless, Goal::None, "element_prefabs/FlowerBed"},
    {"coffee", OBSTACLE, Code(ObstacleKind::CoffeeMachine), 1, 1, Cell, kPlain, 4.5f, Goal::Coffee, kEndless, Goal::None, "element_prefabs/CoffeeMachine"},
    {"gun", OBSTACLE, Code(ObstacleKind::BubbleGun), 1, 1, Gun, kPlain, 0.9f, Goal::BubbleGun, 1, Goal::None, "element_prefabs/BubbleGun"},
    {"macaroon", OBSTACLE, Code(ObstacleKind::Macaroon), 1, 1, Macaroon, kPlain, 0.8f, Goal::Macaroon},
    {"energyball", OBSTACLE, Code(ObstacleKind::EnergyBall), 1, 1, Cell, kGoalPiece, 0.5f},
    {"mushroom", OBSTACLE, Code(ObstacleKind::Mushroom), 1, 1, Cell, kPlain, 0.4f, Goal::None, 1, Goal::None, "obstacle/crate"},
    {"carpetbox", OBSTACLE, Code(ObstacleKind::TwoCellBox), 1, 1, Block, kDirected, 0.3f, Goal::None, 0, Goal::Carpet},

    {"books", BIGOBSTACLE, Code(BigObstacleKind::BookCabinet), 1, 1, Block, kPlain, 2.4f, Goal::Book, 10, Goal::None, "element_prefabs/book_cabinet"},
    {"fridge", BIGOBSTACLE, Code(BigObstacleKind::Refrigerator), 1, 1, Block, kColourList, 2.8f, Goal::Can, 4, Goal::None, "element_prefabs/refrigerator_old"},
    {"turf", BIGOBSTACLE, Code(BigObstacleKind::Turf), 1, 1, Block, kPlain, 6.0f, Goal::Turf, 1, Goal::Grass, "element_prefabs/caopi"},
    {"trunk", BIGOBSTACLE, Code(BigObstacleKind::Trunk), 1, 1, Block, kPlain, 4.2f, Goal::Trunk, 1, Goal::None, "element_prefabs/trunk"},
    {"firework", BIGOBSTACLE, Code(BigObstacleKind::Firework), 1, 1, Block, kPlain, 3.6f, Goal::Firework, 8, Goal::None, "element_prefabs/FireworkObs"},
    {"henhouse", BIGOBSTACLE, Code(BigObstacleKind::ChickHouse), 1, 1, Block, kThrower, 6.0f, Goal::ChickHouse, 1, Goal::Chick, "element_prefabs/chick_house"},
    {"lamp", BIGOBSTACLE, Code(BigObstacleKind::Lamp), 1, 1, Block, kColourList, 5.5f, Goal::Lamp, 6, Goal::None, "element_prefabs/LampObs"},
    {"basket", BIGOBSTACLE, Code(BigObstacleKind::Basket), 1, 1, Block, kPlain, 3.2f, Goal::Ball, 6, Goal::None, "element_prefabs/basketball"},
    {"popcorn", BIGOBSTACLE, Code(BigObstacleKind::PopcornMachine), 1, 1, Block, kThrower, 4.2f, Goal::Popcorn, 4, Goal::None, "element_prefabs/PopcornMachine"},
    {"cactus", BIGOBSTACLE, Code(BigObstacleKind::Cactus), 1, 1, Block, kPlain, 3.8f, Goal::Cactus, 4, Goal::None, "element_prefabs/CactusObs"},
    {"duck", BIGOBSTACLE, Code(BigObstacleKind::JellyDuck), 1, 1, Block, kThrower, 3.8f, Goal::JellyDuck, 3, Goal::None, "element_prefabs/JellyDuck"},
    {"alien", BIGOBSTACLE, Code(BigObstacleKind::Alien), 1, 1, Block, kThrower, 5.0f, Goal::Alien, 1, Goal::None, "element_prefabs/AlienObs"},
    {"fruit", BIGOBSTACLE, Code(BigObstacleKind::FlowerFruit), 1, 1, Block, kPlain, 8.0f, Goal::FlowerFruit, 1, Goal::None, "element_prefabs/FlowerFruit"},
    {"energy", BIGOBSTACLE, Code(BigObstacleKind::EnergyBuilding), 1, 1, Block, kCounted, 4.0f, Goal::EnergyBuilding, 1, Goal::None, "element_prefabs/EnergyBuilding"},

    {"grass", FLOOR, Code(FloorKind::Grass), 1, 1, Cell, kLevelled | kRecounted, 0.2f, Goal::Grass, 1, Goal::None, "floor/grass"},
    {"carpet", FLOOR, Code(FloorKind::Carpet), 1, 1, Cell, kPlain, 0.24f, Goal::None, 0, Goal::Carpet},
    {"lfloor", FLOOR, Code(FloorKind::LFloor), 1, 1, Cell, kPlain, 0.55f, Goal::LFloor, 1, Goal::None, "floor/lfloor"},
    {"mud", FLOOR, Code(FloorKind::Mud), 1, 1, Cell, kPlain, 0.32f, Goal::Mud, 1, Goal::None, "floor/mud"},

    {"jam", RUBBER, Code(RubberKind::Jam), 1, 1, Cell, kPlain, 0.28f, Goal::Jam},
    {"window", RUBBER, Code(RubberKind::Window), 1, 1, Window, kColoured | kCounted, 0.2f},
    {"roof", RUBBER, Code(RubberKind::Roof), 1, 1, Cell, kPlain, 0.55f, Goal::Roof},
    {"barrier", RUBBER, Code(RubberKind::Barrier), 1, 1, Barrier, kPlain, 0.7f, Goal::Barrier},

    {"cage", CAGE, Code(CageKind::Cage), 1, 1, Cell, kLevelled, 0.22f},

    {"exit", TP, 0, kExitType, 0, Cell, kBasic, 0},
    {"cycle", SETUP, Code(SpawnerCode::Cycle), 0, 0, Cell, kBasic | kColourList, 0},
    {"drop", SETUP, Code(SpawnerCode::Coin), 0, 0, Spawner, kBasic | kCounted, 0},
};
// clang-format on

/// By id; no level counts towards 39.
constexpr GoalRow kGoals[] = {
    {Goal::Red, "red"},
    {Goal::Yellow, "yellow"},
    {Goal::Blue, "blue"},
    {Goal::Green, "green"},
    {Goal::Pink, "pink"},
    {Goal::Crate, "crate"},
    {Goal::Grass, "grass"},
    {Goal::Book, "books"},
    {Goal::Toast, "toast"},
    {Goal::Claw, "claw"},
    {Goal::Can, "cans"},
    {Goal::Stone, "stone"},
    {Goal::Turf, "turf"},
    {Goal::Jam, "jam"},
    {Goal::Trunk, "trunk"},
    {Goal::Vase, "vase"},
    {Goal::Coin, "coin"},
    {Goal::Chick, "chick"},
    {Goal::ColourBox, "colourbox"},
    {Goal::Ruler, "ruler"},
    {Goal::Bear, "bear"},
    {Goal::RingBox, "ringbox"},
    {Goal::FlowerPot, "flowerpot"},
    {Goal::Firework, "firework"},
    {Goal::Cup, "cups"},
    {Goal::ChickHouse, "henhouse"},
    {Goal::PinkGrass, "pinkgrass"},
    {Goal::Rock, "rock"},
    {Goal::Ice, "ice"},
    {Goal::Lamp, "lamp"},
    {Goal::Monster, "monster"},
    {Goal::SteelRuler, "steelruler"},
    {Goal::Cookie, "cookies"},
    {Goal::Oven, "oven"},
    {Goal::Carrot, "carrots"},
    {Goal::Lantern, "lantern"},
    {Goal::Ball, "balls"},
    {Goal::Roof, "roof"},
    {Goal::Popcorn, "popcorn"},
    {Goal::Coffee, "coffee"},
    {Goal::Carpet, "carpet"},
    {Goal::Pizza, "pizza"},
    {Goal::Cactus, "cactus"},
    {Goal::HoneyBottle, "honey"},
    {Goal::JellyDuck, "duck"},
    {Goal::Alien, "alien"},
    {Goal::FlowerFruit, "fruit"},
    {Goal::BubbleGun, "gun"},
    {Goal::LFloor, "lfloor"},
    {Goal::Shell, "shell"},
    {Goal::Macaroon, "macaroon"},
    {Goal::TeaCup, "teacup"},
    {Goal::EnergyBuilding, "energy"},
    {Goal::Mud, "mud"},
    {Goal::Barrier, "barrier"},
};

}  // namespace

std::span<const Thing> AllThings() {
    return kThings;
}

// Nothing here ties a goal's place in the span to its id, so a row is to be found by its `id`
// field. `Goal::None` has no row, so a loop over the span does not meet it.
std::span<const GoalRow> AllGoals() {
    return kGoals;
}

// The match is exact, capitals included, and covers things only: "fridge" finds a row, while
// "cans", the goal that the fridge yields, finds none.
const Thing* FindThing(std::string_view name) {
    const auto found = std::ranges::find(kThings, name, &Thing::name);
    // Iterators into a built-in array are plain pointers, so `found` can be returned as it is. The
    // end pointer becomes null, which the caller must test for.
    return found == std::end(kThings) ? nullptr : found;
}

// Finds the row for a level entry, whose type or level may be one that no row names. Layer and
// kind must match exactly, but the type need only reach the row's, and the last row that fits
// wins. A ruler shows why: its type is its direction, from 1 to 4, and the one ruler row, of type
// 1, fits all four. A claw entry of type 2 fits the claw row and then the teacup row, so it is a
// teacup. The result is null when no row fits.
const Thing* FindThing(ObjectType layer, const ObjElement& entry) {
    // For pieces the level tells things apart, such as the rockets, the tnt and the propeller,
    // which share one type. Elsewhere it can mean something else, such as a cannon's direction or
    // a barrier's shape, and must not sway the choice.
    const bool isPiece = layer == BOX && entry.Is(BoxKind::Piece);
    const Thing* found = nullptr;
    for (const Thing& thing : kThings) {
        // Rows above the entry's type are skipped. A blue piece, type 3, passes over green and
        // pink, 4 and 5, and is left with red, yellow and blue. An entry whose type is below the
        // first row of its kind finds nothing.
        if (thing.layer != layer || thing.kind != entry.kind || thing.type > entry.type) continue;
        // Overwriting, instead of stopping at the first fit, lets the nearest row win. For a
        // special piece of level 2, the row rocket (0), the column rocket (1) and the tnt (2) fit
        // in turn and the light ball (3) does not, so the tnt stays. With the row rocket moved
        // below the tnt, the same entry would come out as a row rocket.
        if (!isPiece || thing.level <= entry.level) found = &thing;
    }
    return found;
}

bool IsGoalId(int id) {
    // The cast checks nothing, so the search alone decides whether the number is a goal's. The
    // number of `Goal::None` is refused, since it has no row.
    return std::ranges::find(kGoals, static_cast<Goal>(id), &GoalRow::id) != std::end(kGoals);
}

// One past the highest id, so that an array of this size can be indexed by id: if the highest were
// 60, the result would be 61 and the last slot 60. Numbers below it need not all be goals;
// `IsGoalId` tells which are.
int GoalIdEnd() {
    // The highest id is searched for and not taken from the last row, so a goal may be added
    // anywhere in the table.
    return Code(std::ranges::max(kGoals, {}, &GoalRow::id).id) + 1;
}

// The reverse of `FindGoal` for a goal that has a row. This holds because each id and each name
// stands in the table once, which a new row must respect.
std::string_view GoalName(Goal goal) {
    const auto found = std::ranges::find(kGoals, goal, &GoalRow::id);
    return found == std::end(kGoals) ? "" : found->name;
}

// Takes goal names, not thing names: "toast" gives `Goal::Toast`, while "toaster", the thing that
// yields it, gives nothing.
std::optional<Goal> FindGoal(std::string_view name) {
    const auto found = std::ranges::find(kGoals, name, &GoalRow::name);
    // An unknown name must be stopped here, since `found` is then the end of the table and has no
    // `id` to read. An empty name is refused whatever the rows hold.
    if (name.empty() || found == std::end(kGoals)) return std::nullopt;
    return found->id;
}

}  // namespace vireo
