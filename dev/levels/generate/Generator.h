#pragma once

#include <map>
#include <optional>

#include "levels/Level.h"

namespace vireo::levels {

/// The hand-made level on which each kind first appears.
using Introductions = std::map<const Thing*, int>;

/// The level that `seed` gives for `number`, always the same, from kinds introduced before it. Nothing if the kinds it
/// chose found no place. Many seeds give a level that is not worth shipping: see `IsWorthPlaying`.
std::optional<LevelDraft> GenerateLevel(int number, int seed, const Introductions& introductions);

/// Whether a generated level has two to four kinds, room to play, and as much work as its difficulty calls for.
bool IsWorthPlaying(const Level& level);

}  // namespace vireo::levels
