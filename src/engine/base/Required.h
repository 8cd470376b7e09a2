#pragma once

#include <optional>

#include "engine/base/Error.h"

namespace vireo {

/// The value, which must be there. Where `*value` would end the program, this throws.
template <class T>
T Required(std::optional<T> value, std::string_view what) {
    if (!value) throw Error("{} is missing", what);
    return std::move(*value);
}

}  // namespace vireo
