/*
 * Wraps OpenSSL's C functions so that bytes go in as string views and come out as strings, with
 * failures thrown as Error. Both directions of AES share one routine and differ only in a flag.
 * OpenSSL writes straight into the result's buffer, so each string is given its full size before
 * the call, and is cut to the real length afterwards where the two can differ.
 */
#include "engine/io/net/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/base/Error.h"

namespace vireo::Crypto {
namespace {

constexpr size_t kBlockBytes = 16;

// The values matter: EVP_CipherInit_ex takes 0 for decryption and 1 for encryption.
enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// The key's length alone picks the variant: 16 bytes give AES-128 and 32 give AES-256.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw Error("an AES key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

std::string Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (iv.size() != kBlockBytes) throw Error("an AES initialisation vector has 16 bytes, not {}", iv.size());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // One spare block is enough, since padding adds 1 to 16 bytes: 5 bytes become 16, and 16
    // become 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0, tail = 0;
    // The chain stops at the first step that fails. The final step writes behind the `body` bytes
    // already there, and when decrypting it also checks and strips the padding.
    const bool done = EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), In(iv), direction) &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    if (!done) throw Error("AES failed: the data is damaged or the key is wrong");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(Decrypt, cipher, key, iv);
}

std::string Base64Encode(std::string_view bytes) {
    // Every 3 bytes started take 4 digits, and EVP_EncodeBlock adds a closing zero: 5 bytes need 8
    // + 1. Its result leaves the zero out, so the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts from the first "=" to the end, or 0 without one. "AB=C" gives 2 but does not end in
    // "=", so it is refused.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    const bool wellFormed = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellFormed || EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) != Length(bytes))
        throw Error("the text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: 8 digits with one "=" decode to 6 bytes, of
    // which 5 are real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // The unsigned type keeps bytes from 0x80 up from being formatted as negative numbers.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), count) != 1) throw Error("the system has no random bytes to give");
    return bytes;
}

}  // namespace vireo::Crypto
