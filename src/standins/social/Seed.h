#pragma once

#include "standins/social/World.h"

namespace vireo::social {

/// Fills a new database with simulated teams and players, the same ones every time.
void Seed(Database& db, Seconds now);

/// What the seeded teams say of themselves, in the order of their ids from 1.
std::vector<std::string_view> SeededDescriptions();

/// Adds a simulated member of a level at which the team would take them, and at most `levelSpread` above it.
Id AddSimulatedMember(World& world, Id teamId, int64_t requiredLevel, int64_t levelSpread, std::string_view joinTime);

/// How many teams the seed makes: they are the first, so their ids run from 1 to this.
Id SeededTeams();

}  // namespace vireo::social
