#pragma once

#include "engine/scene/Object.h"

/// The XML templates; docs/templates.md describes them. Game code uses `Instantiate`.
namespace vireo::Templates {

/// The template's objects, bound and checked but never woken. Throws with the file and line of a fault.
const Object& Prototype(std::string_view path);
bool Exists(std::string_view path);
/// The paths of all templates in a folder and below it; "" gives every one.
List<std::string> All(std::string_view folder = "");
/// Serves `xml` under this path until the app ends.
void Override(const std::string& path, std::string xml);

}  // namespace vireo::Templates
