// Writes listed records breadth first: an object's members refer to objects that follow it.

#include <deque>
#include <functional>
#include <numeric>

#include "engine/io/nrbf/Nrbf.h"
#include "engine/io/nrbf/NrbfFormat.h"
#include "engine/time/DateTime.h"

namespace vireo::Nrbf {
namespace {

constexpr std::string_view kGameLibrary = "Vireo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kQueueLibrary = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Core types get no library record of their own. This name is only used inside the argument lists
// that Generic spells out.
constexpr std::string_view kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A type as the format declares it.
struct StoredType {
    // The shape decides which of the other fields reach the stream: primitive for primitives and
    // arrays of them, name for both kinds of class, and library for Shape::Class alone.
    Shape shape;
    std::string name;
    std::string_view library = kCoreLibrary;
    Primitive primitive = Primitive::None;
};

StoredType PrimitiveType(const char* name, Primitive primitive) {
    return {Shape::Primitive, name, kCoreLibrary, primitive};
}

StoredType Int32Type() {
    return PrimitiveType("System.Int32", Primitive::Int32);
}

std::string Generic(std::string_view name, std::initializer_list<StoredType> arguments) {
    std::string list;
    for (const StoredType& argument : arguments)
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name, argument.library);
    return fmt::format("{}[{}]", name, list);
}

// Turns an item's type into the type of an array of it. Int32 becomes "System.Int32[]" as a
// PrimitiveArray and keeps its primitive code. A Class stays a Class with its library, and
// whatever is left, such as an array of arrays, is declared as a SystemClass.
StoredType ArrayOf(StoredType item) {
    item.name += "[]";
    if (item.shape == Shape::Primitive) {
        item.shape = Shape::PrimitiveArray;
    } else if (item.shape == Shape::String) {
        item.shape = Shape::StringArray;
    } else if (item.shape == Shape::Object) {
        item.shape = Shape::ObjectArray;
    } else if (item.shape != Shape::Class) {
        item.shape = Shape::SystemClass;
    }
    return item;
}

// Works from the inside out: a container's name holds the full name of its item type, so the item
// is resolved first. What is declared here must agree with the bytes that PutSlot writes for the
// same kind.
StoredType Stored(const Type& type) {
    switch (type.kind) {
        case Type::Bool: return PrimitiveType("System.Boolean", Primitive::Boolean);
        case Type::Int: return Int32Type();
        case Type::Long: return PrimitiveType("System.Int64", Primitive::Int64);
        case Type::Float: return PrimitiveType("System.Single", Primitive::Single);
        case Type::Double: return PrimitiveType("System.Double", Primitive::Double);
        case Type::Date: return PrimitiveType("System.DateTime", Primitive::DateTime);
        case Type::String: return {Shape::String, "System.String"};
        // An enumeration without a stored name is kept as its number.
        case Type::Enum: return *type.name ? StoredType{Shape::Class, type.name, kGameLibrary} : Int32Type();
        case Type::Record: return {Shape::Class, type.name, kGameLibrary};
        case Type::Array: return ArrayOf(Stored(*type.item));
        case Type::List: return {Shape::SystemClass, Generic(kListName, {Stored(*type.item)})};
        case Type::Queue: return {Shape::Class, Generic(kQueueName, {Stored(*type.item)}), kQueueLibrary};
        case Type::Map: return {Shape::SystemClass, Generic(kDictionaryName, {Int32Type(), Stored(*type.item)})};
        // A primitive slot has no room for null, so an optional primitive is declared as an object
        // and PutOptional tags its value. Other items keep their own type.
        case Type::Optional: {
            StoredType item = Stored(*type.item);
            return item.shape == Shape::Primitive ? StoredType{Shape::Object, "System.Object"} : item;
        }
        default: throw Error("a member's type has no binary form");
    }
}

/// Readers size their hash table by this prime.
int HashSize(int count) {
    const auto isPrime = [](int number) {
        for (int divisor = 2; divisor * divisor <= number; ++divisor) {
            if (number % divisor == 0) return false;
        }
        return true;
    };
    // The search starts at no less than 3, so an empty map gets 3. A count of 7 stays 7, while 8
    // passes over 8, 9 and 10 and gives 11.
    int size = std::max(count, 3);
    while (!isPrime(size)) ++size;
    return size;
}

// Objects are given an id when they are first mentioned and written when their turn in the queue
// comes. Ids, declared libraries and class layouts carry on through the whole stream, and Write
// moves the bytes out, so a writer serves for one stream.
class Writer {
public:
    std::string Write(Value root) {
        // The root goes through the queue like other objects. This only reserves its id, which is
        // 1, because the header has to name it before its record is written.
        const int32_t rootId = Defer([this, root](int32_t id) { PutObject(id, root); });
        constexpr int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
        Put(RecordCode::Header, rootId, kNoHeaders, kMajorVersion, kMinorVersion);
        // Writing an object may add more to the end of the queue. A deque keeps its elements in
        // place when that happens, so the entry in use stays valid, and it is removed only after
        // its call returns.
        for (; !m_waiting.empty(); m_waiting.pop_front()) {
            const auto& [id, put] = m_waiting.front();
            put(id);
        }
        Put(RecordCode::End);
        return std::move(m_bytes);
    }

private:
    using Members = std::vector<std::pair<std::string_view, StoredType>>;
    using PutLater = std::function<void(int32_t id)>;

    // Appends each argument's bytes in order, just as they lie in memory. The argument's type
    // therefore sets its width in the stream, and changing an int32_t to another type shifts all
    // that follows. The format is little-endian, so the machine has to be as well.
    template <class... Values>
    void Put(Values... values) {
        (m_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    // The length in bytes comes first, seven bits at a time from the lowest, with the high bit set
    // while more follow. For 300 that is 0xAC, then 0x02, as the cast drops the bits above the
    // eighth. Empty text is a single zero byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        m_bytes += text;
    }

    // Reserves the next id at once but writes nothing, so that a caller can mention an object
    // before it exists in the stream.
    int32_t Defer(PutLater put) {
        m_waiting.emplace_back(++m_lastId, std::move(put));
        return m_lastId;
    }

    // Each call makes a new object. A value that is reached by two paths is written twice, under
    // two ids.
    void PutReference(PutLater put) { Put(RecordCode::Reference, Defer(std::move(put))); }

    /// Values that are written in place have negative ids.
    int32_t InPlaceId() { return -++m_lastId; }

    // Has to run before the record that mentions the library is begun: a library record cannot
    // stand inside another record, and the later lookups by at() throw when the library is
    // undeclared.
    void DeclareLibrary(const StoredType& type) {
        if (type.shape != Shape::Class || m_libraries.contains(type.library)) return;
        Put(RecordCode::Library, m_libraries[type.library] = ++m_lastId);
        PutText(type.library);
    }

    // Strings, objects and arrays of them are fully described by their shape, so nothing is added
    // for them.
    void PutTypeDetails(const StoredType& type) {
        if (type.shape == Shape::Primitive || type.shape == Shape::PrimitiveArray) Put(type.primitive);
        if (type.shape == Shape::SystemClass || type.shape == Shape::Class) PutText(type.name);
        if (type.shape == Shape::Class) Put(m_libraries.at(type.library));
    }

    /// Only the first object of a class carries its layout; the others name that object.
    void BeginInstance(int32_t id, const StoredType& type, const std::function<Members()>& listMembers) {
        // The generic arguments are part of the name, so lists of different items have separate
        // layouts. The id kept here may be negative, when the first instance was written in place.
        const auto [first, isFirst] = m_firstOfClass.try_emplace(type.name, id);
        if (!isFirst) return Put(RecordCode::ClassWithId, id, first->second);

        // The layout is asked for only now, which spares later instances the work of building it.
        const Members members = listMembers();
        DeclareLibrary(type);
        for (const auto& member : members) DeclareLibrary(member.second);
        Put(type.shape == Shape::Class ? RecordCode::Class : RecordCode::SystemClass, id);
        PutText(type.name);
        Put(static_cast<int32_t>(members.size()));
        // The layout is stored in columns: all the names, then all the shapes, then the details of
        // those shapes that need them. The three loops must go through the members in the same
        // order.
        for (const auto& member : members) PutText(member.first);
        for (const auto& member : members) Put(member.second.shape);
        for (const auto& member : members) PutTypeDetails(member.second);
        if (type.shape == Shape::Class) Put(m_libraries.at(type.library));
    }

    void BeginInstance(int32_t id, const StoredType& type, const Members& members) {
        BeginInstance(id, type, [&] { return members; });
    }

    // Writes only the head of an array; the caller must follow it with exactly count slots.
    // Primitives, strings and objects have short records, and other items take the general form,
    // which also names the item's type.
    void BeginArray(int32_t id, const StoredType& item, int32_t count) {
        if (item.shape == Shape::Primitive) return Put(RecordCode::PrimitiveArray, id, count, item.primitive);
        if (item.shape == Shape::String) return Put(RecordCode::StringArray, id, count);
        if (item.shape == Shape::Object) return Put(RecordCode::ObjectArray, id, count);
        constexpr uint8_t kPlainForm = 0;
        constexpr int32_t kRank = 1;
        DeclareLibrary(item);
        Put(RecordCode::Array, id, kPlainForm, kRank, count, item.shape);
        PutTypeDetails(item);
    }

    // Writes what stands in a member's or an item's place: bare bytes for a primitive, a record
    // for a string, a reference for a record or container. The reference keeps a copy of the
    // Value, so the data it points at must stay as it is until the queue reaches it.
    void PutSlot(Value value) {
        switch (value.type->kind) {
            case Type::Bool: return Put(value.As<bool>());
            case Type::Int: return Put(value.As<int>());
            case Type::Long: return Put(value.As<int64_t>());
            case Type::Float: return Put(value.As<float>());
            case Type::Double: return Put(value.As<double>());
            case Type::Date: return PutDate(value.As<DateTime>());
            case Type::String: return PutString(value.As<std::string>());
            case Type::Enum: return PutEnum(value);
            case Type::Optional: return PutOptional(value);
            default: return PutReference([this, value](int32_t id) { PutObject(id, value); });
        }
    }

    // An unset date is a plain zero without the local mark. Both branches come out as uint64_t, so
    // eight bytes are written either way.
    void PutDate(DateTime date) { Put(date == DateTime() ? 0 : static_cast<uint64_t>(date.Ticks()) | kLocalDate); }

    // Equal strings are not shared; each gets its own id. An empty string is still a string
    // record, not a null.
    void PutString(std::string_view text) {
        Put(RecordCode::String, ++m_lastId);
        PutText(text);
    }

    // A named enumeration is an object with the single member value__, written in place under a
    // negative id. Without a name only the number is written, to match the Int32 that Stored
    // declares.
    void PutEnum(Value value) {
        const StoredType type = Stored(*value.type);
        if (type.shape == Shape::Class) BeginInstance(InPlaceId(), type, Members{{"value__", Int32Type()}});
        // Copies four bytes straight from the value, so an enumeration has to be stored in 32
        // bits.
        m_bytes.append(static_cast<const char*>(value.address), sizeof(int32_t));
    }

    void PutOptional(Value value) {
        if (value.Count() == 0) return Put(RecordCode::Null);
        const StoredType item = Stored(*value.type->item);
        // The slot was declared as an object, so the reader learns the type from this code. An
        // optional int of 7 becomes the record code, the Int32 code and then the four bytes of 7.
        if (item.shape == Shape::Primitive) Put(RecordCode::TypedPrimitive, item.primitive);
        PutSlot(value.Item(0));
    }

    // Members arrive here only for kinds that PutSlot refers to. A root is not filtered that way,
    // so a bare int as the root ends in the error.
    void PutObject(int32_t id, Value value) {
        switch (value.type->kind) {
            case Type::Record: return PutRecord(id, value);
            case Type::Array: return PutItems(id, value);
            case Type::List: return PutList(id, value);
            case Type::Queue: return PutQueue(id, value);
            case Type::Map: return PutMap(id, value);
            default: throw Error("a member's type has no binary form");
        }
    }

    /// A class's own members come before those that it inherits.
    static std::vector<int> StoredOrder(const FieldList& fields) {
        // Sorts indices by generation, highest first, and the stable sort keeps the declared order
        // within one class. Generations 0, 0, 1 give the order 2, 0, 1.
        std::vector<int> order(fields.Count());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater(), [&](int index) { return fields.GenerationAt(index); });
        return order;
    }

    void PutRecord(int32_t id, Value record) {
        const FieldList fields = record.Fields();
        const std::vector<int> order = StoredOrder(fields);
        BeginInstance(id, Stored(*record.type), [&] {
            Members members;
            for (const int index : order) members.emplace_back(fields.NameAt(index), Stored(*fields.At(index).type));
            return members;
        });
        // Must follow the same order as the layout above. Slots carry no names, so the position
        // alone tells a reader which member a value belongs to.
        for (const int index : order) PutSlot(fields.At(index));
    }

    // Also writes the arrays behind lists and queues, whose Values offer the same Count and Item
    // as an array.
    void PutItems(int32_t id, Value items) {
        BeginArray(id, Stored(*items.type->item), items.Count());
        for (int i = 0; i < items.Count(); ++i) PutSlot(items.Item(i));
    }

    // Containers are stored with no spare room, and with their count as their version.

    void PutList(int32_t id, Value list) {
        const StoredType storage = ArrayOf(Stored(*list.type->item)), number = Int32Type();
        BeginInstance(id, Stored(*list.type), Members{{"_items", storage}, {"_size", number}, {"_version", number}});
        PutReference([this, list](int32_t itemsId) { PutItems(itemsId, list); });
        Put(list.Count(), list.Count());
    }

    void PutQueue(int32_t id, Value queue) {
        const StoredType ring = ArrayOf(Stored(*queue.type->item)), number = Int32Type();
        BeginInstance(
            id, Stored(*queue.type),
            Members{{"_array", ring}, {"_head", number}, {"_tail", number}, {"_size", number}, {"_version", number}});
        PutReference([this, queue](int32_t ringId) { PutItems(ringId, queue); });
        // In a ring without spare room the slot after the last item wraps round to the first. With
        // four items, index 4 becomes 0, so head and tail are both 0.
        constexpr int32_t kHeadAndTailOfFullRing = 0;
        Put(kHeadAndTailOfFullRing, kHeadAndTailOfFullRing, queue.Count(), queue.Count());
    }

    void PutMap(int32_t id, Value map) {
        const StoredType number = Int32Type();
        const StoredType comparer{Shape::SystemClass,
                                  Generic("System.Collections.Generic.GenericEqualityComparer`1", {number})};
        const StoredType pair{Shape::SystemClass,
                              Generic("System.Collections.Generic.KeyValuePair`2", {number, Stored(*map.type->item)})};
        BeginInstance(
            id, Stored(*map.type),
            Members{
                {"Version", number}, {"Comparer", comparer}, {"HashSize", number}, {"KeyValuePairs", ArrayOf(pair)}});
        Put(map.Count());
        // The comparer has no members, so its record is the entire object. Each map refers to its
        // own, and the lambdas here copy their types because these locals are gone by the time the
        // queue runs them.
        PutReference([this, comparer](int32_t comparerId) { BeginInstance(comparerId, comparer, Members{}); });
        Put(HashSize(map.Count()));
        PutReference([this, map, pair](int32_t pairsId) { PutPairs(pairsId, map, pair); });
    }

    // Pairs are written inside the array instead of being referred to. The first pair of its type
    // in the stream carries the layout and the others name it. An empty map leaves only the
    // array's head.
    void PutPairs(int32_t id, Value map, const StoredType& pair) {
        const Members members{{"key", Int32Type()}, {"value", Stored(*map.type->item)}};
        BeginArray(id, pair, map.Count());
        for (int i = 0; i < map.Count(); ++i) {
            BeginInstance(InPlaceId(), pair, members);
            Put(map.KeyAt(i));
            PutSlot(map.Item(i));
        }
    }

    std::string m_bytes;
    // One counter serves objects, strings, libraries and values in place, so no number is used
    // twice; those in place merely have the sign turned.
    int32_t m_lastId = 0;
    std::deque<std::pair<int32_t, PutLater>> m_waiting;
    // The keys are views of the constants at the top, which outlive the writer.
    std::map<std::string_view, int32_t> m_libraries;
    std::map<std::string, int32_t> m_firstOfClass;
};

}  // namespace

std::string Write(Value root) {
    return Writer().Write(root);
}

}  // namespace vireo::Nrbf
