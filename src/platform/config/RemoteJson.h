#pragma once

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"

namespace vireo {

/// Logs a remote JSON text and reads it. An empty text gives no record; nor does a faulty one, which is an error.
template <class T>
std::optional<T> ReadRemoteJson(std::string_view text) {
    Log::Info("{}", text);
    std::optional<T> record;
    if (Trim(text).empty()) return record;
    Guarded([&] { record = FromJson<std::optional<T>>(text, fmt::format("remote {}", T::kStoredName)); });
    return record;
}

}  // namespace vireo
