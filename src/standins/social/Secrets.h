#pragma once

#include <string>
#include <string_view>

namespace vireo::social {

/// 256 random bits in hexadecimal.
std::string NewToken();
/// SHA-256 in hexadecimal: the only form in which tokens and logins are stored.
std::string HashSecret(std::string_view secret);

}  // namespace vireo::social
