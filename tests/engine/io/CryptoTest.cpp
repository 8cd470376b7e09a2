/*
 * Checks the encryption, Base64 and hash helpers against fixed answers, and that malformed input
 * throws instead of yielding a result.
 */
#include "engine/io/net/Crypto.h"

#include "engine/io/IoTest.h"

namespace vireo {
namespace {

TEST(Crypto, AesAgreesWithKnownAnswers) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    EXPECT_EQ(Crypto::Base64Encode(Crypto::AesEncrypt("héllo", key, iv)), "awWg8v3YOn8o1JuRHEhE3w==");
    // The doubled key has 32 bytes, which makes this AES-256, where the 16-byte key above makes
    // AES-128.
    EXPECT_EQ(Crypto::AesDecrypt(Crypto::Base64Decode("QzlAT+GpFZpJQy3uFvbvqQ=="), key + key, iv), "héllo");
    // Nine bytes are no whole number of 16-byte AES blocks.
    EXPECT_THROW(Crypto::AesDecrypt("cut short", key, iv), Error);
    EXPECT_THROW(Crypto::AesEncrypt("text", "short key", iv), Error);
}

TEST(Crypto, Base64KeepsEveryLengthAndRefusesOtherText) {
    // Lengths 0 to 4 meet each remainder by 3, and so each form of padding; the added line break
    // must be ignored.
    for (int length = 0; length < 5; ++length) {
        const std::string bytes(length, '\0');
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(bytes) + "\n"), bytes);
    }
    for (const char* text : {"abc", "ab!d", "a===", "ab=d", "ab==abcd"})
        EXPECT_THROW(Crypto::Base64Decode(text), Error) << text;
}

TEST(Crypto, Sha256AgreesWithAKnownAnswer) {
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace vireo
