/*
 * Finds a record's value by field name, for `Int` and `Text` too.
 */
#include "standins/social/storage/Record.h"

#include <stdexcept>

namespace vireo::social {

const Value& Record::At(std::string_view name) const {
    // Of fields that share a name, the first wins.
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    throw std::out_of_range("no field " + std::string(name));
}

}  // namespace vireo::social
