#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vireo::social {

/// Why a name that a player chose for themselves or a team cannot stand, if it cannot: it is blank, or it holds a
/// character that could pass it off as another name (a control, an invisible one, or one that turns the direction of
/// the text). `utf8` is valid UTF-8.
std::optional<std::string> FaultOfName(std::string_view utf8);

/// What two names that read alike have in common: their characters with ASCII letters in lower case, blanks trimmed
/// and each run of them as one space.
std::u32string NameKey(std::string_view utf8);

}  // namespace vireo::social
