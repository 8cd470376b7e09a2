#pragma once

#include <initializer_list>
#include <utility>
#include <variant>

#include "engine/io/Reflect.h"

namespace vireo {

/// A JSON value. Objects keep their members in order, and can be read by name or by position.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Json() = default;
    Json(bool value) : m_kind(Kind::Bool), m_scalar(value) {}
    Json(int value) : Json(int64_t{value}) {}
    Json(int64_t value) : m_kind(Kind::Integer), m_scalar(value) {}
    /// Keeps the float's shortest spelling: 0.7f is written 0.7.
    Json(float value);
    Json(double value) : m_kind(Kind::Real), m_scalar(value) {}
    Json(std::string value) : m_kind(Kind::String), m_scalar(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json Array(std::initializer_list<Json> items = {});
    /// `Json::Object({{"level", 3}, {"result", "win"}})`
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});

    /// Skips a byte-order mark. Throws an error that names the source for bad or too deeply nested text.
    static Json Parse(std::string_view text, std::string_view sourceName = "JSON text");
    /// On one line, or with `indent` spaces to a level. A whole real number is written "20.0".
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    /// These convert where nothing is lost (7, 7.0 and "7" are all the int 7) and throw otherwise, also for null.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    std::string AsString() const;

    /// The items of an array, or the member values of an object.
    int Count() const { return static_cast<int>(m_items.size()); }
    const Json& operator[](int index) const;
    std::vector<Json>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Json>::const_iterator end() const { return m_items.end(); }
    /// Null becomes an array.
    Json& Add(Json item);

    const std::string& KeyAt(int index) const { return m_keys[index]; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    /// Null when absent, so look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    /// Replaces a member in its place or appends it. Null becomes an object.
    Json& Set(std::string_view key, Json value);
    /// Appends without looking for a member of that name.
    Json& Add(std::string key, Json value);

    bool operator==(const Json&) const;

private:
    void Become(Kind container);
    [[noreturn]] void ThrowIsNot(std::string_view wanted) const;

    Kind m_kind = Kind::Null;
    std::variant<bool, int64_t, double, std::string> m_scalar;
    std::vector<Json> m_items;
    List<std::string> m_keys;
};

struct JsonOptions {
    int indent = 0;
    /// Leaves out members that are null, 0 or false. Empty texts and lists are still written.
    bool omitDefaults = false;
};

/// What reading does with a member that the record lacks.
enum class UnknownMembers { Ignore, Refuse };

// Records go through their field lists: members in declared order, a Vec2 as {"x","y"}, dates and colours as text,
// maps as objects, enumerations as numbers (read also from their words).

Json WriteJson(Value source, const JsonOptions& options = {});
/// An absent member keeps its value; so does a null one, unless it can hold null. Errors name source and member.
void ReadJson(const Json& json, Value target, std::string_view sourceName,
              UnknownMembers unknown = UnknownMembers::Ignore);

template <class T>
Json ToJsonValue(const T& record, const JsonOptions& options = {}) {
    return WriteJson(ValueOf(record), options);
}

template <class T>
std::string ToJson(const T& record, const JsonOptions& options = {}) {
    return ToJsonValue(record, options).Dump(options.indent);
}

template <class T>
T FromJsonValue(const Json& json, std::string_view sourceName = "JSON text",
                UnknownMembers unknown = UnknownMembers::Ignore) {
    T record{};
    ReadJson(json, ValueOf(record), sourceName, unknown);
    return record;
}

template <class T>
T FromJson(std::string_view text, std::string_view sourceName = "JSON text",
           UnknownMembers unknown = UnknownMembers::Ignore) {
    return FromJsonValue<T>(Json::Parse(text, sourceName), sourceName, unknown);
}

}  // namespace vireo
