/*
 * Writes records to the data folder as JSON and reads them back, encrypted with AES on request,
 * and offers the same cipher for single strings. Keys are fetched from the settings at each use;
 * the "data" pair is Base64-decoded first, the "text" pair is used as it stands. A failed save
 * ends in a log line and false, while a failed load throws.
 */
#include "core/data/JsonDataService.h"

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/net/Crypto.h"

namespace vireo {
namespace {

std::string Secret(std::string_view setting) {
    std::string value = Settings::Get(setting);
    // Stops an unset key before the cipher is called; inside `Save` the throw turns into a logged
    // failure.
    if (value.empty()) throw Error("the setting \"{}\" is needed for encryption", setting);
    return value;
}

std::string DecodedSecret(std::string_view setting) {
    return Crypto::Base64Decode(Secret(setting));
}

}  // namespace

bool JsonDataService::Save(std::string_view relativePath, Value data, bool encrypted) {
    try {
        if (!Files::Exists(DataFolder::Path(relativePath))) Log::Info("Writing file for the first time!");
        std::string bytes = WriteJson(data).Dump();
        // Encrypted in memory before `Write`, so a missing key fails while the file is still
        // untouched.
        if (encrypted) bytes = Crypto::AesEncrypt(bytes, DecodedSecret("data.key"), DecodedSecret("data.iv"));
        DataFolder::Write(relativePath, bytes);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Unable to save data due to: {}", failure.what());
        return false;
    }
}

void JsonDataService::Load(std::string_view relativePath, Value data, bool encrypted) {
    const std::string path = DataFolder::Path(relativePath);
    // Thrown outside the `try`, so a missing file reaches the caller without being logged here.
    if (!Files::Exists(path)) throw Error("{} does not exist!", path);
    try {
        std::string text = Files::Read(path);
        if (encrypted) {
            text = Crypto::AesDecrypt(text, DecodedSecret("data.key"), DecodedSecret("data.iv"));
            Log::Info("Decrypted result (if the following is not legible, probably wrong key or iv): {} bytes",
                      text.size());
        }
        ReadJson(Json::Parse(text, path), data, path);
    } catch (const std::exception&) {
        LogCurrentException();
        throw;
    }
}

std::string EncryptUtils::EncryptString(std::string_view plainText) {
    if (plainText.empty()) throw Error("plainText is empty");
    return Crypto::Base64Encode(Crypto::AesEncrypt(plainText, Secret("text.key"), Secret("text.iv")));
}

std::string EncryptUtils::DecryptString(std::string_view cipherStr) {
    // Undoes `EncryptString` in reverse, Base64 first and then AES, so the test for emptiness is
    // made on the decoded bytes.
    const std::string cipherText = Crypto::Base64Decode(cipherStr);
    if (cipherText.empty()) throw Error("cipherText is empty");
    return Crypto::AesDecrypt(cipherText, Secret("text.key"), Secret("text.iv"));
}

}  // namespace vireo
