#pragma once

#include "engine/io/Reflect.h"

/// The MS-NRBF binary record format of the saves, to and from listed records.
namespace vireo::Nrbf {

/// The root is a record, a list or a map.
std::string Write(Value root);

/// Matches members by name: those that the file lacks keep their value, those that the record lacks are skipped.
/// Damaged bytes or a root of another type throw an error that names the source, and leave `root` half filled.
void Read(std::string_view bytes, Value root, std::string_view sourceName);

template <class T>
T Read(std::string_view bytes, std::string_view sourceName) {
    T root{};
    Read(bytes, ValueOf(root), sourceName);
    return root;
}

}  // namespace vireo::Nrbf
