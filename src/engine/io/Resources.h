#pragma once

#include "engine/io/Json.h"

/// The texts that ship with the game: tables and levels.
///
/// A name such as "Configs/ShopConfigs" or "maps/map7" is looked for, with the ending .json, .txt, .csv, .tsv or none,
/// among the overrides, then in "Resources" in the data folder, in "tables" under the root, and in the root.
/// A name with ".." is refused.
namespace vireo::Resources {

/// The build's assets folder.
std::string Root();

bool Exists(std::string_view name);
/// Without a byte-order mark. Throws when there is no such resource.
std::string ReadText(std::string_view name);
/// The sorted names of the files in a folder, without the folder and without the endings above.
vireo::List<std::string> List(std::string_view folder);

/// Serves `text` under this name until the app ends.
void Override(std::string_view name, std::string text);

/// A fresh copy at every call. A member that `T` lacks is an error.
template <class T>
T LoadTable(std::string_view name) {
    return FromJson<T>(ReadText(name), name, UnknownMembers::Refuse);
}

}  // namespace vireo::Resources
