#pragma once

#include <string>
#include <vector>

#include "levels/Level.h"

namespace vireo::levels {

/// Every way in which the level breaks the rules for a sound, winnable level; docs/levels.md lists them. Rules that
/// compare levels are `LevelSet`'s.
std::vector<std::string> FindRuleFaults(const Level& level);

}  // namespace vireo::levels
