#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The codes and names of the format, shared by its reader and writer.
namespace vireo::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordCode : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a class declares a member, or an array its items.
enum class Shape : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

enum class Primitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// A date's top two bits tell its kind.
inline constexpr uint64_t kDateTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kLocalDate = uint64_t{2} << 62;

inline constexpr std::string_view kListName = "System.Collections.Generic.List`1";
inline constexpr std::string_view kQueueName = "System.Collections.Generic.Queue`1";
inline constexpr std::string_view kDictionaryName = "System.Collections.Generic.Dictionary`2";

}  // namespace vireo::Nrbf
