#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small values that last between launches, by key, in "prefs.json" in the data folder.
/// A key that is absent, or whose value cannot be read as the type asked for, gives the fallback.
namespace vireo::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

inline constexpr std::string_view kFileName = "prefs.json";

/// For the frame's commit (`AnySaveFile::Commit`): the file's new bytes, when a value has changed since the last
/// commit.
std::optional<std::string> Changes();
/// Once those are on disk.
void Committed();
/// The file's bytes as the values stand now, whether or not they have reached the disk: for a tool that compares them.
std::string Bytes();

}  // namespace vireo::Prefs
