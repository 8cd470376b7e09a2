#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vireo::social {

using Id = int64_t;
using Value = std::variant<int64_t, bool, std::string>;

/// Named values in order: a row of the database and, unchanged, an object of a reply.
struct Record {
    std::vector<std::pair<std::string, Value>> fields;

    int64_t Int(std::string_view name) const { return std::get<int64_t>(At(name)); }
    const std::string& Text(std::string_view name) const { return std::get<std::string>(At(name)); }
    /// Throws when there is no such field.
    const Value& At(std::string_view name) const;
};

using Records = std::vector<Record>;

/// The result of a query that cannot come back empty.
inline Record Found(std::optional<Record> row) {
    if (!row) throw std::logic_error("a row is missing");
    return std::move(*row);
}

}  // namespace vireo::social
