#pragma once

#include <string_view>

namespace vireo {

/// Set by a good rating, which ends the prompts.
inline constexpr std::string_view kRatedPref = "rate";

/// The player is asked on arriving at 21, 61 … 261, and then at 301, 351 … 4951.
bool IsRatingLevel(int level);

}  // namespace vireo
