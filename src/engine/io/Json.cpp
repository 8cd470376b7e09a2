/*
 * Builds JSON values, looks members up and converts between kinds. A scalar sits in `m_scalar`;
 * lists and objects share `m_items`, and an object's names stand in `m_keys` at the same indices,
 * so the two must grow together. The `As` methods convert where the value allows it and otherwise
 * throw an error that names both kinds. Adding to a null value turns it into the container needed.
 */
#include "engine/io/Json.h"

#include "engine/base/Strings.h"

namespace vireo {
namespace {

// Indexed by `Kind`, so the order has to follow that enum. Whole and real numbers read alike in
// messages.
constexpr const char* kKindNames[] = {"null", "a truth value", "a number", "a number", "a text", "a list", "an object"};

/// Beyond this a double no longer holds every whole number.
constexpr double kLargestExactReal = 9e15;

}  // namespace

// Goes through the shortest text that gives the same float back, so 0.1f becomes 0.1 and not
// 0.10000000149011612. Infinities and NaN skip the text and are only widened.
Json::Json(float value) : Json(std::isfinite(value) ? ParseDouble(fmt::format("{}", value)) : double{value}) {}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.m_kind = Kind::Array;
    array.m_items = items;
    return array;
}

// `Set` makes a repeated key keep its first place and take its last value. The kind is set
// beforehand, so an object without members is still an object and not null.
Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json object;
    object.m_kind = Kind::Object;
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

// Any whole number but 0 is true, and of the texts only "true" and "false" count. A real number
// throws, even 1.0.
bool Json::AsBool() const {
    if (m_kind == Kind::Bool) return std::get<bool>(m_scalar);
    if (m_kind == Kind::Integer) return AsLong() != 0;
    if (*this == "true" || *this == "false") return *this == "true";
    ThrowIsNot("true or false");
}

int Json::AsInt() const {
    const int64_t number = AsLong();
    if (!std::in_range<int>(number)) throw Error("{} is too large a number", number);
    return static_cast<int>(number);
}

// A text is parsed directly, without passing through a double. A real must be whole: 3.0 gives 3
// and 3.5 throws. NaN fails the first test, as it equals nothing, and infinity the second, so the
// cast only sees numbers that fit.
int64_t Json::AsLong() const {
    if (m_kind == Kind::Integer) return std::get<int64_t>(m_scalar);
    if (IsString()) return ParseLong(std::get<std::string>(m_scalar));
    const double number = AsDouble();
    if (number != std::trunc(number) || std::abs(number) > kLargestExactReal)
        throw Error("{} is not a whole number within range", number);
    return static_cast<int64_t>(number);
}

// Calls `AsLong` only for an Integer, which that answers without coming back here, so the two
// never call each other in a circle.
double Json::AsDouble() const {
    if (m_kind == Kind::Real) return std::get<double>(m_scalar);
    if (m_kind == Kind::Integer) return static_cast<double>(AsLong());
    if (IsString()) return ParseDouble(std::get<std::string>(m_scalar));
    ThrowIsNot("a number");
}

std::string Json::AsString() const {
    if (IsString()) return std::get<std::string>(m_scalar);
    if (IsNumber() || m_kind == Kind::Bool) return Dump();
    ThrowIsNot("a text");
}

const Json& Json::operator[](int index) const {
    CheckIndex(index, m_items.size());
    return m_items[index];
}

Json& Json::Add(Json item) {
    Become(Kind::Array);
    return m_items.emplace_back(std::move(item));
}

const Json* Json::Find(std::string_view key) const {
    // From the end: of two members with one name, the later counts.
    for (int i = m_keys.Count() - 1; i >= 0; --i) {
        if (m_keys[i] == key) return &m_items[i];
    }
    return nullptr;
}

// A missing key gives one shared empty value, in which every key is missing too, so lookups can be
// chained without a check at each step.
const Json& Json::operator[](std::string_view key) const {
    static const Json kAbsent;
    const Json* member = Find(key);
    return member ? *member : kAbsent;
}

Json& Json::Set(std::string_view key, Json value) {
    // `Find` gives a const pointer; its distance from the start of `m_items` is the index of the
    // element to change.
    if (const Json* member = Find(key)) return m_items[member - m_items.data()] = std::move(value);
    return Add(std::string(key), std::move(value));
}

// Does not look for the key, so a name can occur twice; `Find` and `Set` then take the later one.
Json& Json::Add(std::string key, Json value) {
    Become(Kind::Object);
    m_keys.push_back(std::move(key));
    return m_items.emplace_back(std::move(value));
}

bool Json::operator==(const Json&) const = default;

// Null turns into either container, and a container may stay what it is. Anything else throws
// before it is changed: adding an item to a number gives "a number where a list is needed".
void Json::Become(Kind container) {
    if (!IsNull() && m_kind != container) ThrowIsNot(kKindNames[static_cast<int>(container)]);
    m_kind = container;
}

void Json::ThrowIsNot(std::string_view wanted) const {
    throw Error("{} where {} is needed", kKindNames[static_cast<int>(m_kind)], wanted);
}

}  // namespace vireo
