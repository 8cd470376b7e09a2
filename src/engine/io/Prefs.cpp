/*
 * Keeps preferences in memory as JSON values and turns them into the bytes of their file. The
 * Store reads the file when it is made, and getters and setters then work on its map alone.
 * Writing is left to the caller: it takes the bytes from Changes, puts them on disk and then calls
 * Committed. Until that call, Changes goes on offering the values.
 */
#include "engine/io/Prefs.h"

#include "engine/base/AppLocal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace vireo::Prefs {
namespace {

class Store {
public:
    Store() {
        const std::string path = DataFolder::Path(kFileName);
        // As a save's: a disk that fails to read the file throws from here, and the next use tries again.
        const DataFolder::Found found = DataFolder::ReadToLoad(kFileName);
        // Done if there is no file or it loads. Otherwise the file is moved aside, and if that
        // fails too, the flag makes Changes try again.
        if (!found.isInTheWay && (!found.bytes || Guarded([&] { Load(*found.bytes, path); }))) return;
        m_isInTheWay = !Guarded([&] { Files::MoveAside(path, DataFolder::Device()); });
    }

    const Json* Find(std::string_view key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : &found->second;
    }
    void Set(std::string_view key, Json value) {
        // Setting an equal value marks nothing, so repeating a setting every frame causes no
        // write.
        if (const Json* old = Find(key); old && *old == value) return;
        m_values[std::string(key)] = std::move(value);
        m_changed = true;
    }
    void Delete(std::string_view key) {
        if (m_values.erase(std::string(key))) m_changed = true;
    }

    std::optional<std::string> Changes() {
        if (!m_changed) return std::nullopt;
        // Must come before the bytes are handed out, or the caller would write over the old file.
        // If it throws, both flags stay set and the next call tries again.
        if (m_isInTheWay) Files::MoveAside(DataFolder::Path(kFileName), DataFolder::Device());
        m_isInTheWay = false;
        return Bytes();
    }
    std::string Bytes() const {
        Json json = Json::Object();
        // The map is sorted, so equal values give equal bytes in whatever order they were set.
        for (const auto& [key, value] : m_values) json.Add(key, value);
        return json.Dump(1);
    }
    // Clears the mark for all values, so none may be set between Changes and this call.
    void Committed() { m_changed = false; }

private:
    void Load(const std::string& bytes, const std::string& path) {
        const Json json = Json::Parse(bytes, path);
        // Both checks come before the first value is stored, so a file that is refused leaves the
        // map empty.
        if (!json.IsObject()) throw Error("{} does not hold preferences", path);
        for (int i = 0; i < json.Count(); ++i) m_values[json.KeyAt(i)] = json[i];
    }

    std::map<std::string, Json, std::less<>> m_values;
    bool m_changed = false;
    bool m_isInTheWay = false;
};

template <class T>
T Get(std::string_view key, T (Json::*convert)() const, T fallback) {
    // Outside the try, so an error from reading the file reaches the caller and is not mistaken
    // for a missing value.
    const Json* value = AppLocal<Store>().Find(key);
    try {
        return value ? (value->*convert)() : fallback;
    } catch (const Error&) {
        return fallback;
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, &Json::AsInt, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, &Json::AsFloat, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, &Json::AsString, std::string(fallback));
}

bool HasKey(std::string_view key) {
    return AppLocal<Store>().Find(key) != nullptr;
}

void SetInt(std::string_view key, int value) {
    AppLocal<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    AppLocal<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    AppLocal<Store>().Set(key, value);
}

void DeleteKey(std::string_view key) {
    AppLocal<Store>().Delete(key);
}

std::optional<std::string> Changes() {
    Store* store = ExistingAppLocal<Store>();
    // If no preference was used, there is no store and nothing to save, and the file is not read
    // just to find that out.
    return store ? store->Changes() : std::nullopt;
}

void Committed() {
    if (Store* store = ExistingAppLocal<Store>()) store->Committed();
}

std::string Bytes() {
    return AppLocal<Store>().Bytes();
}

}  // namespace vireo::Prefs
