#pragma once

#include "standins/social/World.h"

namespace vireo::social {

/// Lets a team's simulated members do what has fallen due since a real member, `visitorId`, last looked: join, give
/// lives, ask for lives and chat. There is no timer; the clock alone decides.
void CatchUpTeamMates(World& world, Id teamId, Id visitorId);

/// Every line that simulated members say in their team's feed.
std::vector<std::string_view> TeamMatesLines();

}  // namespace vireo::social
