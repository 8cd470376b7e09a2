#pragma once

#include <string_view>

namespace vireo {

/// The project's version, such as "1.0.0". Only the one file that the build writes from it knows the number.
std::string_view GameVersion();

}  // namespace vireo
