#pragma once

#include <functional>

#include "engine/assets/Markup.h"
#include "engine/scene/Object.h"

namespace vireo::markup {

/// Gives the expanded root of the template at a path; throws when there is none.
using Lookup = std::function<const Element&(std::string_view path)>;

/// Makes the objects of an expanded template and binds their handles.
std::shared_ptr<Object> Build(const Element& root, const Lookup& lookup);

/// The attributes that every object has, as against those that set a field of a component.
bool IsObjectAttribute(std::string_view name);
void ApplyObjectAttributes(const Element& element, Object& object);

}  // namespace vireo::markup
