/*
 * Keeps the settings as one flat map of texts, which `Load` fills from a file and `Set` changes in
 * memory. The typed getters fetch the text through `Get` and parse it afresh on each call, so a
 * bad value is logged again each time it is asked for. `Load` merges without overwriting keys that
 * are already there, so a value from `Set` wins whether it comes before or after the load.
 */
#include "engine/io/Settings.h"

#include <map>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace vireo::Settings {
namespace {

// The transparent std::less<> lets `Get` search with a string_view, without building a std::string
// first.
struct Values : std::map<std::string, std::string, std::less<>> {};

bool ParseSwitch(std::string_view text) {
    if (text == "true" || text == "on" || text == "yes" || text == "1") return true;
    if (text == "false" || text == "off" || text == "no" || text == "0") return false;
    throw Error("\"{}\" is neither on nor off", text);
}

// An absent key and an empty value look the same here: both give the fallback without a warning.
template <class T>
T GetParsed(std::string_view key, T (*parse)(std::string_view), T fallback) {
    const std::string text = Get(key);
    try {
        return text.empty() ? fallback : parse(text);
    } catch (const Error& error) {
        Log::Warning("the setting {} is ignored: {}", key, error.what());
        return fallback;
    }
}

}  // namespace

void Load(const std::string& path) {
    if (!Files::Exists(path)) return;
    const List<std::string> lines = Split(Files::Read(path), '\n');
    Values loaded;
    std::string prefix;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = Trim(lines[i]);
        if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // "[ ads ]" gives the prefix "ads.", which holds until the next section line.
            prefix = fmt::format("{}.", Trim(line.substr(1, line.size() - 2)));
        } else if (const size_t sign = line.find('='); sign != line.npos) {
            // Only the first "=" splits, so "a = b=c" stores "b=c". Within one file, a later line
            // replaces an earlier one with the same key.
            loaded[prefix + std::string(Trim(line.substr(0, sign)))] = Trim(line.substr(sign + 1));
        } else {
            Log::Warning("{}:{}: \"key = value\" is expected", path, i + 1);
        }
    }
    AppLocal<Values>().merge(loaded);
}

std::string Get(std::string_view key, std::string_view fallback) {
    const Values& values = AppLocal<Values>();
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int GetInt(std::string_view key, int fallback) {
    return GetParsed(key, ParseInt, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return GetParsed(key, ParseFloat, fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    return GetParsed(key, ParseSwitch, fallback);
}

void Set(std::string_view key, std::string_view value) {
    AppLocal<Values>()[std::string(key)] = value;
}

}  // namespace vireo::Settings
