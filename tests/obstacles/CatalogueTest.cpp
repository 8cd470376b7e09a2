// Every kind, from its first hit to the won level.

#include "bot/Sight.h"
#include "engine/base/Strings.h"
#include "obstacles/ObstacleTest.h"

namespace vireo {
namespace {

using Catalogue = ObstacleTest;
using enum PieceColour;

/// Where a row's matches are made: on the cell beside the thing, or on the thing's own cell, as a floor under a
/// piece is hit. Its special hits strike the thing's cell, and a floor's clear the piece on it first.
enum class Aim { NextDoor, OnIt };

/// What a cannon's wave does as it passes along the thing's bottom row, a blow apart from the row's others: it takes
/// every layer of each cell at once, so that the thing falls to it alone, or it leaves some of the thing, as it does of
/// a dispenser, which gives one item a hit, or of a thing whose other cells the wave does not reach.
enum class Wave { TakesEveryLayer, LeavesSome };

/// The cells drawn beside the thing are solid, so nothing but the test hits it. The cell next door is (0, 0) and the
/// thing's cell (1, 0).
struct Countdown {
    const char* thing;
    const char* goals;
    const char* picture;
    int specialHits;  ///< that have to come first, each after a match of its own but on a firework
    int matches;      ///< of red, after those
    Aim aim = Aim::NextDoor;
    Wave wave = Wave::TakesEveryLayer;
};

/// What a row deals, in order.
enum class Blow { Match, Special };

List<Blow> BlowsOf(const Countdown& kind) {
    List<Blow> blows;
    for (int hit = 0; hit < kind.specialHits; ++hit) {
        // Its red cans are the last that special hits take.
        if (std::string_view(kind.goals) != "firework") blows.push_back(Blow::Match);
        blows.push_back(Blow::Special);
    }
    for (int hit = 0; hit < kind.matches; ++hit) blows.push_back(Blow::Match);
    return blows;
}

/// "match, special, match".
std::string Describe(const List<Blow>& blows) {
    std::string text;
    for (const Blow blow : blows)
        text += fmt::format("{}{}", text.empty() ? "" : ", ", blow == Blow::Match ? "match" : "special");
    return text;
}

constexpr const char* kOne = "% X";
constexpr const char* kSquare = "% X X;% X X";
constexpr const char* kNine = "% X X X;% X X X;% X X X";

constexpr Countdown kCountdowns[] = {
    {"crate 3", "crate", kOne, 0, 3},
    {"colourbox red 2", "colourbox", kOne, 0, 2},
    {"colourbox blue 3", "colourbox", kOne, 3, 0},
    {"stone 3", "stone", kOne, 3, 0},
    {"toaster", "toast:4", kOne, 0, 4, Aim::NextDoor, Wave::LeavesSome},
    {"cookiebox", "cookies:3", kOne, 0, 3, Aim::NextDoor, Wave::LeavesSome},
    {"coffee", "coffee:2", kOne, 2, 0, Aim::NextDoor, Wave::LeavesSome},
    {"cupboard", "cups", kOne, 0, 1},
    {"ice", "ice", kSquare, 0, 5},
    {"ruler right", "ruler", "% X X X X", 0, 3},
    {"steelruler up", "steelruler", "% X;% X;% X", 2, 0, Aim::NextDoor, Wave::LeavesSome},
    {"claw", "claw", kOne, 0, 1},
    {"teacup red", "teacup", kOne, 0, 1},
    {"teacup green", "teacup", kOne, 1, 0},
    {"vase", "vase", kOne, 0, 2},
    {"shell", "shell", kOne, 0, 2},
    {"bear 3", "bear", kOne, 3, 0},
    {"ringbox", "ringbox", kOne, 0, 3},
    {"flowerpot", "flowerpot", kOne, 0, 2},
    {"rock", "rock", kOne, 1, 1},
    {"oven", "oven", kOne, 0, 1},
    {"lantern", "lantern", kOne, 0, 2},
    {"pizza", "pizza", kOne, 0, 4},
    {"honey", "honey", kOne, 0, 2},
    {"jam", "jam", kOne, 0, 1},
    {"roof", "roof", kOne, 1, 0},
    {"books", "books", kSquare, 0, 11},
    {"fridge rrbg", "cans", kSquare, 0, 2},
    {"turf", "turf", kSquare, 0, 5},
    {"trunk", "trunk", kSquare, 5, 0},
    {"firework", "firework", kSquare, 6, 2},
    {"henhouse", "henhouse", kSquare, 0, 5},
    {"lamp r", "lamp", kNine, 0, 6},
    {"basket", "balls", kSquare, 1, 6},
    {"cactus", "cactus", kSquare, 0, 4},
    {"alien", "alien", "% X X X;% X X X", 1, 3},
    {"grass 2", "grass", kOne, 0, 2, Aim::OnIt},
    {"lfloor", "lfloor", kOne, 1, 1, Aim::OnIt},
    {"mud", "mud", kOne, 0, 1, Aim::OnIt},
};

std::string_view GoalsOf(const Countdown& kind) {
    return std::string_view(kind.goals) == "cans" ? "cans:2" : kind.goals;
}

TEST_F(Catalogue, EachKindFallsToExactlyItsHitsAndWinsTheLevel) {
    constexpr int kMostMissing = 20;
    for (const Countdown& kind : kCountdowns) {
        SCOPED_TRACE(kind.thing);
        Open(fmt::format("goals {};X = {};{}", GoalsOf(kind), kind.thing, kind.picture));
        // The bot knows what it is there for: a hit on it is worth a goal's, not the 0.9 of clearing the way.
        constexpr CellPos kThingCell{1, 0};
        EXPECT_GT(bot::Sight(OpenBoard())[kThingCell].blastWorth, 1);
        const CellPos matched = kind.aim == Aim::OnIt ? kThingCell : CellPos{0, 0};
        const auto deal = [&](Blow blow) {
            if (blow == Blow::Match) return MatchAt(matched, Red);
            Strike(kThingCell);
        };
        const List<Blow> blows = BlowsOf(kind);
        if (OpenBoard().m_isWin) {
            ADD_FAILURE() << "the level is won before any hit";
            continue;
        }
        size_t dealt = 0;
        for (; dealt < blows.size() && !OpenBoard().m_isWin; ++dealt) deal(blows[dealt]);
        if (dealt < blows.size()) {
            ADD_FAILURE() << fmt::format("it fell to hit {} of the row's {} ({}): {} too many", dealt, blows.size(),
                                         Describe(blows), blows.size() - dealt);
            continue;
        }
        // A goal may be counted a moment after its hit.
        for (int wait = 0; wait < 10 && !OpenBoard().m_isWin; ++wait) Pass(0.1);
        int missing = 0;
        for (; missing < kMostMissing && !OpenBoard().m_isWin; ++missing) MatchAt(matched, Red);
        if (missing > 0) {
            ADD_FAILURE() << fmt::format("it stood after the row's {} hits ({}): {} more matches {} {}", blows.size(),
                                         Describe(blows), missing, kind.aim == Aim::OnIt ? "on it" : "next door",
                                         OpenBoard().m_isWin ? "cleared it" : "did not clear it");
            continue;
        }
        driver.Until(
            kind.thing, [] { return OpenBoard().m_isComplete; }, 10);
    }
}

/// The row's picture with a cannon that faces right on the cell next door and the one before it, so that its wave
/// runs along the bottom row: "% X" becomes "C C X", the other lines move over with it.
std::string WithACannon(std::string_view picture) {
    List<std::string> lines = Split(picture, ';');
    for (std::string& line : lines) line.insert(0, "% ");
    lines.back().replace(0, 3, "C C");
    return Join(lines, ";");
}

TEST_F(Catalogue, ACannonsWaveTakesEveryLayerOrLeavesWhatTheRowSays) {
    for (const Countdown& kind : kCountdowns) {
        SCOPED_TRACE(kind.thing);
        Open(fmt::format("goals {};C = cannon blue right 1;X = {};{}", GoalsOf(kind), kind.thing,
                         WithACannon(kind.picture)));
        // The blue that the cannon wants, as a match would give it.
        CountGoal(0, 0, Goal::Blue);
        Pass(2.5);
        EXPECT_EQ(OpenBoard().m_isWin, kind.wave == Wave::TakesEveryLayer) << DescribeProgress() << "\n" << DrawBoard();
    }
}

/// These give their goals by way of something else, on a board that is in play.
constexpr const char* kChains[] = {
    "goals pink:6;colours rybg;X = hat;. . . . .;. . . . .;. . X . .",
    "goals carrots:6;X = carrotpot;. . . . .;. . . . .;. . X . .",
    "goals grass:6;X = flowerbed;. . . . .;. . . . .;. . X . .",
    "goals henhouse chick;X = henhouse;. . . . .;. . . . .;X X . . .;X X . . .",
    "goals chick:3;X = chick;. X . .;. . . .;. . . .",
    "goals monster:2;X = monster;. X . .;. . . .;. . . .",
    "goals popcorn;X = popcorn;. . . . .;. . . . .;. . . . .;X X . . .;X X . . .",
    "goals popcorn;X = popcorn;X X;X X",
    "goals duck;X = duck;. . . . .;X X . . .;X X . . .",
    "goals fruit;X = fruit;X X X . .;X X X . .;X X X . .",
    "goals energy;X = energy 2;E = energyball;X X . E .;X X . . .;X X . E .",
    "goals turf grass:0;X = turf;. . . .;. X X .;. X X .;. . . .",
    "goals flowerpot pinkgrass:0;X = flowerpot;. . . .;. . . .;. X . .",
    "goals honey jam:0;X = honey;. . . .;. . . .;. X . .",
    "goals lfloor mud grass;L = lfloor;M = mud;G = grass 2;. . . .;L M G .;. . . .",
    "goals mud;M = mud;X = mud + mushroom;. . . .;. . . .;M X M .",
    "goals carpet:4;X = carpetbox right;. . . .;. . . .;X X . .",
    "goals gun;X = gun;. . . . .;X . . . X;X X X X X",
    "goals macaroon;X = macaroon;. . . . .;X X X . .;X . X . .;X X X . .",
    "goals barrier;X = barrier;. . . . .;X X X X .;X X X X .",
    "goals crate;X = window red 4 + crate;. . . . .;. . . . .;X X . . .",
    "goals crate;X = cage 2;R = rocketbox;B = bag;. R . B;. X . .;1 . . .",
    "goals stone;X = cannon blue right 3;S = stone;. . . . .;. . . . .;X X . . S",
};

TEST_F(Catalogue, HittingEveryCellInTurnWinsTheLevelsOfChainedKinds) {
    for (const char* level : kChains) {
        SCOPED_TRACE(level);
        Open(level);
        for (int round = 0; round < 30 && !OpenBoard().m_isWin; ++round) {
            for (const CellPos cell : OpenBoard().Cells()) {
                if (!OpenBoard().m_isWin) Hit(cell);
            }
            Pass(1.5);
        }
        EXPECT_TRUE(OpenBoard().m_isWin) << DescribeProgress() << "\n" << DrawBoard();
    }
}

}  // namespace
}  // namespace vireo
