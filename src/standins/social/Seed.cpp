#include "standins/social/Seed.h"

#include <algorithm>

#include "standins/social/Dice.h"
#include "standins/social/TeamLogos.h"

namespace vireo::social {
namespace {

constexpr uint64_t kWorldSeed = 23;
/// Teams open at this level, and the leaderboard shows nobody below it.
constexpr int64_t kLowestLevel = 23;
constexpr int64_t kPassOneIn = 7;
/// One player in this many plays far beyond what their team asks, in any team, as the best players of a real game are
/// spread over its teams. They stay below the game's last thousand levels.
constexpr int64_t kStrongOneIn = 9;
constexpr int64_t kStrongFrom = 1800, kStrongTo = 3900;
constexpr int64_t kMostSeededHelps = 60;
constexpr Seconds kWorldAge = 30 * 24 * kHour;

/// A logo's name, checked against the list while compiling.
struct Logo {
    consteval Logo(const char* key) : name(key) {
        if (std::ranges::find(kTeamLogos, name) == kTeamLogos.end()) throw "not one of kTeamLogos";
    }
    std::string_view name;
};

struct SeededTeam {
    std::string_view name;
    Logo logo;
    std::string_view type;
    int64_t requiredLevel;
    int64_t members;
    int64_t levelSpread;
    std::string_view description;
};

// clang-format off
constexpr SeededTeam kTeams[] = {
    // name             logo                          type        level members spread
    {"Sunny Meadow",    "teamlogo_pattern_sun02",     kOpenTeam,     0, 14,  180, "Everyone is welcome. Ask for lives any time!"},
    {"Golden League",   "teamlogo_board_golden",      kOpenTeam,     0, 50,  900, "Fifty friends and not a seat to spare."},
    {"Night Owls",      "teamlogo_owl",               kClosedTeam,   0, 12,  700, "Old friends who play after dark."},
    {"Rocket Club",     "teamlogo_pattern_rocket01",  kOpenTeam,   200, 21,  900, "We climb fast. Level 200 and up."},
    {"Clever Foxes",    "teamlogo_fox",               kOpenTeam,     0, 23,  320, "Think twice, swap once."},
    {"Palm Beach",      "teamlogo_pattern_palm01",    kOpenTeam,     0,  9,  120, "No rush, no rules, just sunshine."},
    {"Double Scoop",    "teamlogo_pattern_icecone02", kOpenTeam,     0, 11,  150, "Sweet people and sweeter combos."},
    {"Panda Picnic",    "teamlogo_panda",             kOpenTeam,     0, 17,  260, "Snacks first, levels second."},
    {"Lily Hoppers",    "teamlogo_frog",              kOpenTeam,     0,  7,   60, "New to the game? So are we."},
    {"Lion Hearts",     "teamlogo_lion",              kOpenTeam,   500, 18, 1500, "No level is too hard for the pride."},
    {"Penguin Parade",  "teamlogo_penguin",           kOpenTeam,    50, 16,  340, "Keep cool and keep matching."},
    {"Helping Hands",   "teamlogo_octopus",           kOpenTeam,     0, 28,  420, "Eight arms, all of them giving lives."},
    {"Slow and Steady", "teamlogo_turtle",            kOpenTeam,     0,  8,   90, "One level a day is plenty."},
    {"Flutter By",      "teamlogo_butterfly",         kOpenTeam,     0, 10,  200, "Drop in whenever you like."},
    {"Busy Bees",       "teamlogo_honeybee",          kOpenTeam,   100, 24,  600, "Daily players who always help."},
    {"Sunflower Field", "teamlogo_sunflower",         kOpenTeam,     0, 13,  240, "Always looking on the bright side."},
    {"Prickly Pals",    "teamlogo_cactus",            kClosedTeam, 150,  6,  500, "Sharp outside, soft inside."},
    {"Toadstool Town",  "teamlogo_mushroom",          kOpenTeam,     0,  9,  140, "A small team with room to grow."},
    {"Tulip Tea Party", "teamlogo_tulip",             kOpenTeam,    50, 12,  280, "Put the kettle on and stay a while."},
    {"Lucky Clovers",   "teamlogo_clover",            kOpenTeam,     0, 15,  300, "May every cascade fall your way."},
    {"Early Birds",     "teamlogo_rainbow",           kOpenTeam,     0,  7,  110, "Five lives before breakfast."},
    {"Star Voyagers",   "teamlogo_unicorn",           kOpenTeam,  1000,  9, 2200, "For those who have seen it all."},
};

consteval bool EachTeamHasItsOwnLogo() {
    for (const SeededTeam& team : kTeams) {
        if (std::ranges::count(kTeams, team.logo.name, [](const SeededTeam& t) { return t.logo.name; }) > 1) return false;
    }
    return true;
}
static_assert(EachTeamHasItsOwnLogo());

constexpr std::string_view kGivenNames[] = {
    "Ada", "Amir", "Anya", "Bea", "Bruno", "Carmen", "Chen", "Cleo", "Dara", "Diego", "Elif", "Emma", "Farah", "Finn",
    "Gus", "Hana", "Hugo", "Ines", "Ivy", "Jonas", "June", "Kai", "Kofi", "Lena", "Luca", "Maya", "Mei", "Milo",
    "Nadia", "Noah", "Olga", "Omar", "Pia", "Priya", "Quinn", "Ravi", "Rosa", "Sam", "Sora", "Tess", "Theo", "Uma",
    "Vera", "Wren", "Yara", "Yusuf", "Zoe",
};
constexpr std::string_view kNicknames[] = {
    "", "Berry", "Bloom", "Pop", "Star", "Bee", "Moon", "Maple", "Sky", "Fox", "Plum", "Dash", "Joy", "Pip", "77",
    "21", "88", " B", " K", " M", " R", " T", "Mint",
};
// clang-format on

/// The two lists have coprime lengths, so a thousand consecutive numbers give as many different names.
std::string NameFor(size_t number) {
    constexpr size_t kStride = 17;  // Keeps team-mates from being in alphabetical order.
    return std::string(kGivenNames[number * kStride % std::size(kGivenNames)])
        .append(kNicknames[number % std::size(kNicknames)]);
}

void AddSeededTeam(World& world, const SeededTeam& team) {
    const Id teamId = world.AddTeam(team.name, {.description = std::string(team.description),
                                                .type = std::string(team.type),
                                                .requiredLevel = team.requiredLevel,
                                                .logo = std::string(team.logo.name)});
    const std::string joinTime = FormatTime(world.now);
    for (int64_t member = 0; member < team.members; ++member) {
        const Id userId = AddSimulatedMember(world, teamId, team.requiredLevel, team.levelSpread, joinTime);
        if (member == 0) world.MakeLeader(userId);
    }
    world.db.Run("UPDATE players SET helps = level * id % ? WHERE teamId = ?", {kMostSeededHelps, teamId});
}

}  // namespace

void Seed(Database& db, Seconds now) {
    Dice dice(kWorldSeed);
    World world{db, dice, now - kWorldAge};
    for (const SeededTeam& team : kTeams) AddSeededTeam(world, team);
}

std::vector<std::string_view> SeededDescriptions() {
    std::vector<std::string_view> descriptions;
    for (const SeededTeam& team : kTeams) descriptions.push_back(team.description);
    return descriptions;
}

Id AddSimulatedMember(World& world, Id teamId, int64_t requiredLevel, int64_t levelSpread, std::string_view joinTime) {
    const std::string name = NameFor(world.db.Number("SELECT max(id) FROM players"));
    int64_t level = std::max(requiredLevel, kLowestLevel) + world.dice.Roll(0, levelSpread);
    if (world.dice.Roll(0, kStrongOneIn) == 0) level = std::max(level, world.dice.Roll(kStrongFrom, kStrongTo));
    const int64_t hasPass = world.dice.Roll(0, kPassOneIn) == 0;
    return world.db.Insert(
        "INSERT INTO players (name, level, isGoldenPass, teamId, joinTeamTime) VALUES (?, ?, ?, ?, ?)",
        {name, level, hasPass, teamId, joinTime});
}

Id SeededTeams() {
    return std::ssize(kTeams);
}

}  // namespace vireo::social
