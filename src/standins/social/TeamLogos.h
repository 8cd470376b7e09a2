#pragma once

#include <array>
#include <string_view>

namespace vireo::social {

/// The logos that the seeded teams wear, one each. The bundle "team/teamlogo" must hold a sprite for each.
inline constexpr std::array<std::string_view, 22> kTeamLogos = {
    "teamlogo_board_golden",
    "teamlogo_pattern_rocket01",
    "teamlogo_pattern_palm01",
    "teamlogo_pattern_icecone02",
    "teamlogo_pattern_sun02",
    "teamlogo_fox",
    "teamlogo_owl",
    "teamlogo_panda",
    "teamlogo_frog",
    "teamlogo_lion",
    "teamlogo_penguin",
    "teamlogo_octopus",
    "teamlogo_turtle",
    "teamlogo_butterfly",
    "teamlogo_honeybee",
    "teamlogo_sunflower",
    "teamlogo_cactus",
    "teamlogo_mushroom",
    "teamlogo_tulip",
    "teamlogo_clover",
    "teamlogo_rainbow",
    "teamlogo_unicorn",
};

}  // namespace vireo::social
