#pragma once

#include "core/base/Singleton.h"
#include "engine/io/Json.h"

namespace vireo {

/// Stores any record under a path in the data folder.
class IDataService {
public:
    virtual ~IDataService() = default;

    /// A failure is logged, gives false, and leaves the old file as it was.
    template <class T>
    bool SaveData(std::string_view relativePath, const T& data, bool encrypted) {
        return Save(relativePath, ValueOf(data), encrypted);
    }
    /// Throws when the file is missing or unreadable.
    template <class T>
    T LoadData(std::string_view relativePath, bool encrypted) {
        T data{};
        Load(relativePath, ValueOf(data), encrypted);
        return data;
    }

protected:
    virtual bool Save(std::string_view relativePath, Value data, bool encrypted) = 0;
    virtual void Load(std::string_view relativePath, Value data, bool encrypted) = 0;
};

/// As JSON. Encryption takes its key (32 bytes) and initialisation vector (16) from the Base64 settings "data.key" and
/// "data.iv".
class JsonDataService : public IDataService, public BaseSingelton<JsonDataService> {
    bool Save(std::string_view relativePath, Value data, bool encrypted) override;
    void Load(std::string_view relativePath, Value data, bool encrypted) override;
};

/// AES for texts, carried as Base64, with the 16-character settings "text.key" and "text.iv". Empty input throws.
namespace EncryptUtils {
std::string EncryptString(std::string_view plainText);
std::string DecryptString(std::string_view cipherStr);
}  // namespace EncryptUtils

}  // namespace vireo
