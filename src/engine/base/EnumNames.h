#pragma once

#include <array>
#include <string_view>
#include <utility>

// The names of an enumeration's values as its declaration writes them, which the compiler knows: a table that must
// have a row for each value, in their order, is checked against the enumeration itself rather than a list beside it.
// For enumerations numbered 0, 1, 2 … with no gaps.

namespace vireo {

/// The name of the enumerator `V`, or empty when none has that value.
template <auto V>
consteval std::string_view EnumeratorName() {
    // The function's own name spells `V` out: "… V = vireo::Fruit::Pear]" or "… V = vireo::Fruit::Pear; …" for a
    // value with a name, and "… V = (vireo::Fruit)7 …" for one without.
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("V = ") + 4;
    const std::string_view spelt = signature.substr(start, signature.find_first_of(";]", start) - start);
    if (spelt.starts_with('(')) return {};
    return spelt.substr(spelt.rfind(':') + 1);
}

/// The number of values: the first number that no enumerator has.
template <class Enum, int From = 0>
consteval int EnumeratorCount() {
    if constexpr (EnumeratorName<static_cast<Enum>(From)>().empty()) {
        return From;
    } else {
        return EnumeratorCount<Enum, From + 1>();
    }
}

namespace detail {
template <class Enum, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> kEnumeratorNames{
    EnumeratorName<static_cast<Enum>(Values)>()...};

template <class Enum, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return kEnumeratorNames<Enum, Values...>;
}
}  // namespace detail

/// Its name as written, such as "Pear" for `Fruit::Pear`.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    constexpr auto names = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, EnumeratorCount<Enum>()>{});
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace vireo
