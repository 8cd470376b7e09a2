#pragma once

#include <string>
#include <string_view>

namespace vireo::social {

/// 256 random bits in hexadecimal.
std::string NewToken();
/// SHA-256 in hexadecimal: the only form in which tokens and logins are stored.
std::string HashSecret(std::string_view secret);
/// Whether two hashes are the same, in a time that does not tell how much of them is.
bool IsSameHash(std::string_view one, std::string_view other);

}  // namespace vireo::social
