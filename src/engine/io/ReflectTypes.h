/*
 * Builds the run-time description of each supported C++ type, so that code holding only a void
 * pointer and a Type can walk, resize and copy a variable. Describe<T> picks a specialisation
 * whose static functions cast the pointer back to T, and kType stores their addresses. A
 * container's item points to the kType of its element, so descriptions nest as the types do.
 * Nothing checks the cast: an address must be paired with the kType of its own type.
 */
#pragma once

// How each family of types is described. Included by Reflect.h.

#include "engine/io/Reflect.h"

namespace vireo {

template <class T>
void AssignAs(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Sets assign because plain assignment of these types shares nothing. Records and containers leave
// it null: a shared_ptr inside them would still point to the same object after an assignment, so
// they must be copied part by part.
template <class T, Type::Kind kKind>
struct DescribePlain {
    static constexpr Type kType{.kind = kKind, .assign = AssignAs<T>};
};
// clang-format off
template <> struct Describe<bool> : DescribePlain<bool, Type::Bool> {};
template <> struct Describe<int> : DescribePlain<int, Type::Int> {};
template <> struct Describe<int64_t> : DescribePlain<int64_t, Type::Long> {};
template <> struct Describe<float> : DescribePlain<float, Type::Float> {};
template <> struct Describe<double> : DescribePlain<double, Type::Double> {};
template <> struct Describe<std::string> : DescribePlain<std::string, Type::String> {};
template <> struct Describe<Vec2> : DescribePlain<Vec2, Type::Vector> {};
template <> struct Describe<Color> : DescribePlain<Color, Type::Colour> {};
// Reflect.h only forward-declares DateTime, and AssignAs needs the complete class, so kType is
// just declared here.
template <> struct Describe<DateTime> { static const Type kType; };
// clang-format on

template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept Record = requires {
    T::kStoredName;
};

template <Enumeration T>
struct Describe<T> {
    static_assert(sizeof(T) == sizeof(int), "a listed enumeration is stored as an int");
    static constexpr EnumNames Names() {
        // The call is looked up in the enumeration's own namespace, so ENUMERATION must stand
        // there. Without it, both strings are empty.
        if constexpr (requires { DescribeEnum(T{}); }) return DescribeEnum(T{});
        return {"", ""};
    }
    static constexpr Type kType{
        .kind = Type::Enum, .name = Names().storedName, .words = Names().words, .assign = AssignAs<T>};
};

// A derived class without a macro of its own still matches, through the inherited kStoredName, and
// then lists only its base's fields.
template <Record T>
struct Describe<T> {
    static void ListFields(void* record, FieldList& list) { static_cast<T*>(record)->ListFields(list); }
    static std::shared_ptr<void> Create() { return std::make_shared<T>(); }
    static constexpr Type kType{
        .kind = Type::Record, .name = T::kStoredName, .listFields = ListFields, .create = Create};
};

template <class Container, class T, Type::Kind kKind>
struct DescribeSequence {
    static int Count(void* items) { return static_cast<Container*>(items)->Count(); }
    static void* At(void* items, int index) { return &(*static_cast<Container*>(items))[index]; }
    static void Resize([[maybe_unused]] void* items, [[maybe_unused]] int count) {
        // An Array's length is part of its type, so for one this does nothing, whatever the count.
        if constexpr (kKind != Type::Array) static_cast<Container*>(items)->resize(count);
    }
    static constexpr Type kType{.kind = kKind, .item = &Describe<T>::kType, .count = Count, .at = At, .resize = Resize};
};
template <class T>
struct Describe<List<T>> : DescribeSequence<List<T>, T, Type::List> {};
template <class T>
struct Describe<Queue<T>> : DescribeSequence<Queue<T>, T, Type::Queue> {};
template <class T, int N>
struct Describe<Array<T, N>> : DescribeSequence<Array<T, N>, T, Type::Array> {};

template <class Holder, class T>
struct DescribeOptional {
    static int Count(void* holder) { return *static_cast<Holder*>(holder) ? 1 : 0; }
    // The index is ignored, as there is one item at most; an empty holder gives null.
    static void* At(void* address, int) {
        Holder& holder = *static_cast<Holder*>(address);
        return holder ? &*holder : nullptr;
    }
    static void Resize(void* address, int count) {
        Holder& holder = *static_cast<Holder*>(address);
        if (count == 0) return holder.reset();
        // A value already held is kept, so resizing to 1 never loses data, and any count above 1
        // acts as 1.
        if (holder) return;
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            holder.emplace();
        } else {
            holder = std::make_shared<T>();
        }
    }
    static constexpr Type kType{
        .kind = Type::Optional, .item = &Describe<T>::kType, .count = Count, .at = At, .resize = Resize};
};
template <class T>
struct Describe<std::optional<T>> : DescribeOptional<std::optional<T>, T> {};
template <class T>
struct Describe<std::shared_ptr<T>> : DescribeOptional<std::shared_ptr<T>, T> {};

template <class T>
struct Describe<std::map<int, T>> {
    static std::map<int, T>& Of(void* map) { return *static_cast<std::map<int, T>*>(map); }
    static int Count(void* map) { return static_cast<int>(Of(map).size()); }
    // Indexes follow key order: with keys 2 and 7, index 1 is the entry of 7. Each call walks from
    // the beginning, and the index must be below Count.
    static void* At(void* map, int index) { return &std::next(Of(map).begin(), index)->second; }
    static void Clear(void* map, int) { Of(map).clear(); }
    static int KeyAt(void* map, int index) { return std::next(Of(map).begin(), index)->first; }
    // Inserting a key moves the indexes of the larger keys up by one, but addresses of existing
    // entries stay valid.
    static void* Entry(void* map, int key) { return &Of(map)[key]; }
    static constexpr Type kType{.kind = Type::Map,
                                .item = &Describe<T>::kType,
                                .count = Count,
                                .at = At,
                                .resize = Clear,
                                .keyAt = KeyAt,
                                .entry = Entry};
};

}  // namespace vireo
