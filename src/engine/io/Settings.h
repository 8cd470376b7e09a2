#pragma once

#include <string>
#include <string_view>

/// Service addresses, keys and switches, from "settings.ini" in the data folder. The game never writes them.
namespace vireo::Settings {

inline constexpr std::string_view kFileName = "settings.ini";

/// Reads "key = value" lines; "#" and ";" start a comment line, and under "[ads]" the key "delay" is "ads.delay".
/// A missing file is fine, a bad line is logged, and what `Set` gave is kept.
void Load(const std::string& path);

std::string Get(std::string_view key, std::string_view fallback = "");
/// A value of the wrong form is logged and gives the fallback.
int GetInt(std::string_view key, int fallback);
float GetFloat(std::string_view key, float fallback);
/// "true", "on", "yes" and "1", or "false", "off", "no" and "0".
bool GetBool(std::string_view key, bool fallback);

/// Lasts until the app ends.
void Set(std::string_view key, std::string_view value);

}  // namespace vireo::Settings
