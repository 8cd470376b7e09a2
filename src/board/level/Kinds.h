#pragma once

// The numbers that level files use, by name. Kind numbers repeat between the lists, and every family that has a
// direction numbers it in its own way, hence one enumeration for each.

namespace vireo {

/// The number that stands for `value` in a level file.
template <class Enum>
constexpr int Code(Enum value) {
    return static_cast<int>(value);
}

constexpr int kColourCount = 5;

enum class PieceColour { None, Red, Yellow, Blue, Green, Pink };

enum class SpecialType { No_Clear, Row_Clear, Col_Clear, Area_Clear, Color_Clear, Fly_Clear };

enum class LevelDifficulty { Normal, Hard, SuperHard };

/// `Target::type`, for the goals that the code names. Nothing counts towards id 39. A new goal needs no name here:
/// its row in KindTable.cpp gives its id.
enum class Goal {
    None = 0,
    Red = 1,
    Yellow = 2,
    Blue = 3,
    Green = 4,
    Pink = 5,
    Crate = 6,
    Grass = 7,
    Book = 8,
    Toast = 9,
    Claw = 10,
    Can = 11,
    Stone = 12,
    Turf = 13,
    Jam = 14,
    Trunk = 15,
    Vase = 16,
    Coin = 17,
    Chick = 18,
    ColourBox = 19,
    Ruler = 20,
    Bear = 21,
    RingBox = 22,
    FlowerPot = 23,
    Firework = 24,
    Cup = 25,
    ChickHouse = 26,
    PinkGrass = 27,
    Rock = 28,
    Ice = 29,
    Lamp = 30,
    Monster = 31,
    SteelRuler = 32,
    Cookie = 33,
    Oven = 34,
    Carrot = 35,
    Lantern = 36,
    Ball = 37,
    Roof = 38,
    Popcorn = 40,
    Coffee = 41,
    Carpet = 42,
    Pizza = 43,
    Cactus = 44,
    HoneyBottle = 45,
    JellyDuck = 46,
    Alien = 47,
    FlowerFruit = 48,
    BubbleGun = 49,
    LFloor = 50,
    Shell = 51,
    Macaroon = 52,
    TeaCup = 53,
    EnergyBuilding = 54,
    Mud = 55,
    Barrier = 56,
};

/// An entry of `MapData::boradData`.
enum class CellCode {
    Solid = -3,   ///< Closed; the cell below is fed diagonally.
    Masked = -2,  ///< Closed; new pieces enter the cell below.
    Gap = -1,     ///< No tile; pieces fall through.
    Playable = 0,
    StartsEmpty = 1,
};

/// The layers of a level, which are also its object lists.
enum class ObjectType { TP = -1, BORAD, BOX, OBSTACLE, FLOOR, BIGOBSTACLE, RUBBER, CAGE, PaoPao, GRASS, ICE, SETUP };

/// `kind` in `objBoxes`.
enum class BoxKind {
    Piece = 0,  ///< type 1-5 a colour, `kSpecialPieceType` or `kCoinOrEmptyType`
    Claw = 1,   ///< type 2-6 a tea cup of colour type - 1
    Vase = 2,   ///< type 1 a vase, otherwise a shell
    Chick = 3,  ///< type 1 a chick, otherwise a monster
    Bear = 4,   ///< level
    RingBox = 5,
    FlowerPot = 6,
    Rock = 7,
    Oven = 8,      ///< level 1 starts open
    PropsBag = 9,  ///< specified: 0 or digits that are `SpecialType`s
    Lantern = 10,
    Pizza = 11,
    HoneyBottle = 12,
    RocketBox = 13,
};
constexpr int kSpecialPieceType = 6;  ///< level is the `SpecialType` - 1
constexpr int kCoinOrEmptyType = 7;   ///< level is `kCoinLevel` or `kEmptyLevel`
constexpr int kCoinLevel = 1;
constexpr int kEmptyLevel = 2;

/// `kind` in `objObstacles`. Popcorn bags and bubbles appear only in play.
enum class ObstacleKind {
    Crate = 0,    ///< type 1 a crate, 2-6 a colour box of colour type - 1; level
    Toaster = 1,  ///< type 2 a cookie box
    Stone = 2,    ///< level
    Ruler = 3,    ///< type a `RulerDirection`, level 1, specified its length
    MagicHat = 4,
    Cupboard = 5,    ///< type is the group
    Ice = 6,         ///< type is the group
    Cannon = 7,      ///< type a colour, level a `CannonDirection`, specified its count
    SteelRuler = 8,  ///< as the ruler
    CarrotPot = 9,
    FlowerBed = 10,
    PopcornBag = 11,
    CoffeeMachine = 12,
    BubbleGun = 13,  ///< type a `PipePart`, level its shape
    Macaroon = 14,   ///< type a `PipePart`, level its shape
    EnergyBall = 15,
    Bubble = 16,
    Mushroom = 17,
    TwoCellBox = 18,  ///< level a `PipeAxis`
};

/// The most hits that a crate, colour box, stone or bear can be given: there is a picture for each.
constexpr int kMaxStrength = 3;

/// `kind` in `objBigObstacles`; (x, y) is the top-left cell.
enum class BigObstacleKind {
    BookCabinet = 0,
    Refrigerator = 1,  ///< specified: the colours of its four cans
    Turf = 2,
    Trunk = 3,
    Firework = 4,
    ChickHouse = 5,
    Lamp = 6,  ///< type its first colour, specified its cycle
    Basket = 7,
    PopcornMachine = 8,
    Cactus = 9,
    JellyDuck = 10,
    Alien = 11,
    FlowerFruit = 12,
    EnergyBuilding = 13,  ///< specified: the charges it needs
};

/// `kind` in `objFloor`, and of a floor tile. Pink grass appears only in play. A new floor needs no name here: its row
/// in KindTable.cpp gives its number.
enum class FloorKind { Grass = 0, Carpet = 1, LFloor = 2, Mud = 3, PinkGrass = 4 };

/// `kind` in `objRubber`.
enum class RubberKind {
    Jam = 0,
    Window = 1,  ///< level is the window's id; one cell carries its description
    Roof = 2,
    Barrier = 3,  ///< level is its shape
};
constexpr int kMaxWindowId = 9;
constexpr int kBarrierShapeCount = 6;

/// `kind` in `objCage`.
enum class CageKind {
    Cage = 0,           ///< level 1 or 2
    MacaroonArrow = 1,  ///< level an `ArrowDirection`, type the path, specified "x:y" on its last cell
};

/// The `type` of an `objTp` entry that lets chicks and monsters out.
constexpr int kExitType = 2;

/// `Creator::k`: codes 1 to 5 are the colours, and 13 drops a colour too.
enum class CreatorCode {
    Claw = 6,
    Coin = 7,
    RingBox = 8,
    Bear = 9,
    FlowerPot = 10,
    Vase = 11,
    Rock = 12,
    Oven = 14,
    Lantern = 15,
    Shell = 16,
    HoneyBottle = 17,
};

/// `kind` in `objSetup`. Unless noted, `specified` is how many the cell may drop, 0 for no limit.
enum class SpawnerCode {
    Cycle = 0,  ///< specified: colour digits, dropped in turn
    Coin = 1,
    Claw = 2,
    Vase = 3,
    OneOfDigits = 4,  ///< specified: 1-5 a colour, 6 a claw, 7-9 a bear
    RingBox = 5,
    Bear = 6,
    Special = 7,  ///< specified: digits that are `SpecialType`s
    Rock = 8,
    FlowerPot = 9,
    OpenOven = 10,
    ShutOven = 11,
    PropsBag = 12,
    Lantern = 13,
    Pizza = 14,
    Shell = 15,
    HoneyBottle = 16,
    StrongBear = 17,
};

enum class RulerDirection { Left = 1, Right, Up, Down };
enum class CannonDirection { Up = 1, Down, Left, Right };
enum class ArrowDirection { Down = 1, Up, Left, Right };

/// The parts of a bubble gun's pipe and of a macaroon path, and the shapes of each.
enum class PipePart { Head = 1, Body, Corner };
enum class PipeHead { Down = 1, Up, Right, Left };  ///< where the pipe goes on
enum class PipeAxis { Horizontal = 1, Vertical };
enum class PipeCorner { TopRight = 1, TopLeft, BottomRight, BottomLeft };  ///< the sides it joins

}  // namespace vireo
