#pragma once

// One field list per class drives template binding, JSON, the binary saves, cloning and the driver's get and set.
//
//     struct Booster {
//         int num = 0;
//         bool isUnLock = false;
//         RECORD(Booster, num, isUnLock)
//     };
//
// A field may be a bool, int, int64_t, float, double, std::string, DateTime, Vec2, Color, an enumeration, another
// record, a List, Array, Queue or std::map<int, T> of these, or, where null differs from empty, a std::optional or
// std::shared_ptr of one. Components may also list sprites and handles.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"
#include "engine/base/Math.h"

#define RECORD(Name, ...) RECORD_AS(#Name, __VA_ARGS__)
/// For a record whose stored name is not its class name, such as "MyTeam.UserInfo".
#define RECORD_AS(storedName, ...)                          \
    static constexpr const char* kStoredName = storedName;  \
    template <class Fields>                                 \
    void ListFields(Fields& list_) {                        \
        list_.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }
#define DERIVED_RECORD(Name, Base, ...) DERIVED_RECORD_AS(#Name, Base, __VA_ARGS__)
#define DERIVED_RECORD_AS(storedName, Base, ...)            \
    static constexpr const char* kStoredName = storedName;  \
    template <class Fields>                                 \
    void ListFields(Fields& list_) {                        \
        Base::ListFields(list_);                            \
        list_.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }
/// Beside an enumeration, at namespace scope: its stored name and, for text, the words of its values from 0 up.
///     ENUMERATION(BookData::TaskType, "BookData+TaskType", "book drone")
#define ENUMERATION(Enum, storedName, words)          \
    constexpr ::vireo::EnumNames DescribeEnum(Enum) { \
        return {storedName, words};                   \
    }

namespace vireo {

class DateTime;
class FieldList;
struct Type;

struct EnumNames {
    const char* storedName;
    const char* words;
};

/// A variable of any listed type.
struct Value {
    void* address = nullptr;
    const Type* type = nullptr;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }

    /// Of a record, base class first.
    FieldList Fields() const;

    /// Of a container; an optional holds 0 or 1.
    int Count() const;
    Value Item(int index) const;
    /// Of a list, queue or optional; new items have their default value. Throws for an array of another length.
    void Resize(int count) const;

    /// Of a map: the key of `Item(index)`, and the entry of a key, made when absent. `Resize(0)` empties it.
    int KeyAt(int index) const;
    Value Entry(int key) const;

    /// Text as templates and scripts write it: "3", "true", "10,-20", "#ff8a80", "null", items apart by spaces.
    std::string ToText() const;
    void Parse(std::string_view text) const;
    /// Follows names and indexes through records and containers: "walletData.tool_game_1.num", "has_unlocks.2".
    Value Find(std::string_view path) const;
    /// As `Find`, for a write: an optional on the way that holds nothing is given its default value first.
    Value Reach(std::string_view path) const;
    /// A deep copy: nothing is shared afterwards.
    void CopyFrom(Value source) const;
};

/// What is known of a C++ type at run time.
struct Type {
    enum Kind {
        Bool,
        Int,
        Long,
        Float,
        Double,
        String,
        Date,
        Vector,
        Colour,
        Enum,  ///< stored as an int
        Record,
        List,
        Array,
        Queue,
        Map,
        Optional,
        Asset,   ///< written as its name, like a sprite
        Handle,  ///< a reference into the scene
    };

    Kind kind;
    const char* name = "";   ///< stored name of a record or enumeration
    const char* words = "";  ///< of an enumeration
    const Type* item = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;  ///< where plain assignment is a deep copy
    void (*listFields)(void*, FieldList&) = nullptr;
    std::shared_ptr<void> (*create)() = nullptr;  ///< a default record
    int (*count)(void*) = nullptr;
    void* (*at)(void*, int index) = nullptr;
    void (*resize)(void*, int count) = nullptr;
    int (*keyAt)(void*, int index) = nullptr;
    void* (*entry)(void*, int key) = nullptr;
    void (*parse)(void*, std::string_view) = nullptr;
    std::string (*print)(const void*) = nullptr;
    const void* extra = nullptr;  ///< for the layer that defines the kind
};

/// Specialised for each family of types; `kType` is the description.
template <class T>
struct Describe;

template <class T>
Value ValueOf(T& variable) {
    return {const_cast<std::remove_const_t<T>*>(&variable), &Describe<std::remove_const_t<T>>::kType};
}

/// The fields of one record or component, in declared order, base class first.
class FieldList {
public:
    template <class... Members>
    void Add(const char* names, Members&... members) {
        const Value values[] = {{&members, &Describe<Members>::kType}..., {}};
        AddGroup(names, values, sizeof...(members));
    }

    int Count() const { return static_cast<int>(m_fields.size()); }
    Value At(int index) const { return m_fields[index].value; }
    std::string_view NameAt(int index) const;
    /// Which class of the hierarchy declares the field: 0 is the base.
    int GenerationAt(int index) const { return m_fields[index].generation; }
    /// Has no type when there is no such field.
    Value Find(std::string_view name) const;
    void Clear();

private:
    struct Field {
        Value value;
        const char* names;
        int position;
        int generation;
    };
    void AddGroup(const char* names, const Value* values, int count);

    std::vector<Field> m_fields;
    int m_generations = 0;
};

/// A copy that shares nothing with the original, even through its shared pointers.
template <class T>
T DeepCopy(const T& source) {
    T copy{};
    ValueOf(copy).CopyFrom(ValueOf(source));
    return copy;
}

}  // namespace vireo

#include "engine/io/ReflectTypes.h"
