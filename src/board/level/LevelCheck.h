#pragma once

#include <optional>
#include <string>

#include "board/level/MapData.h"

namespace vireo {

/// Why no board can be built or run from `map`, or nothing when one can. This looks at structure only: sizes, codes,
/// footprints and the texts that objects need. Whether the level can be won is for `vireo-levels check` to say.
std::optional<std::string> FindLevelFault(const MapData& map);

}  // namespace vireo
