#include "standins/social/Secrets.h"

#include <fmt/core.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace vireo::social {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string ToHex(const Bytes& bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string NewToken() {
    Bytes bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes for a token");
    return ToHex(bytes);
}

std::string HashSecret(std::string_view secret) {
    Bytes digest;
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data()))
        throw std::runtime_error("SHA-256 is unavailable");
    return ToHex(digest);
}

}  // namespace vireo::social
