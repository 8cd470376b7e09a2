#pragma once

namespace vireo::TeamRules {

/// Teams and the leaderboards open here.
inline constexpr int kUnlockLevel = 23;
inline constexpr int kMaxMembers = 50;
/// In characters, for a team's name and for a search.
inline constexpr int kShortestName = 3;
inline constexpr int kHelpsPerRequest = 5;

}  // namespace vireo::TeamRules
