#pragma once

#include <string>
#include <string_view>

/// Bytes are carried in strings. Bad input throws.
namespace vireo::Crypto {

/// CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes, the initialisation vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Base64Encode(std::string_view bytes);
/// White space is skipped.
std::string Base64Decode(std::string_view text);
/// Lower case, two digits to a byte.
std::string Hex(std::string_view bytes);

/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
/// From the system: fit for secrets, and untouched by the game's seed.
std::string RandomBytes(int count);

}  // namespace vireo::Crypto
