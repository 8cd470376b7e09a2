// Fills listed records from a parsed file. The records' own types lead, so a file cannot ask for anything else.

#include <cstring>
#include <utility>

#include "engine/io/nrbf/Nrbf.h"
#include "engine/io/nrbf/NrbfGraph.h"
#include "engine/time/DateTime.h"

namespace vireo::Nrbf {
namespace {

// Objects may refer back to each other, and without this limit `Bind` would follow such a circle
// for ever.
constexpr int kMaxDepth = 64;
/// An object is copied for every reference to it, so a small file could otherwise stand for a huge record.
constexpr int64_t kBaseWork = 65'536;
// A file of 1,000 bytes gets 65,536 + 8,000 = 73,536 units of work.
constexpr int64_t kWorkPerByte = 8;

// Booleans pass too, as the parser stores them as whole numbers. Null does not, so sizes and keys
// read through here must be present.
int64_t WholeOf(const Slot& slot) {
    if (slot.kind != Slot::Whole) throw Error("a whole number is needed");
    return slot.whole;
}

int IntOf(const Slot& slot) {
    // Checked before the cast, so 3,000,000,000 is an error instead of a wrapped negative number.
    if (!std::in_range<int>(WholeOf(slot))) throw Error("{} is too large a number", slot.whole);
    return static_cast<int>(slot.whole);
}

// A whole number is accepted for a real member, but `WholeOf` does not accept the reverse.
double RealOf(const Slot& slot) {
    return slot.kind == Slot::Real ? slot.real : static_cast<double>(WholeOf(slot));
}

DateTime DateOf(const Slot& slot) {
    if (slot.kind != Slot::Date || slot.whole > DateTime::kMaxTicks) throw Error("a date is needed");
    return DateTime(slot.whole);
}

// Walks the target's type and the graph side by side. Values are copied into the target, so
// nothing in it points into the file's bytes afterwards.
class Binder {
public:
    Binder(const Graph& graph, int64_t fileSize) : m_graph(graph), m_workLeft(kBaseWork + kWorkPerByte * fileSize) {}

    void BindRoot(Value root) {
        const std::string_view name = Follow(m_graph.Root(), Node::Instance).layout->name;
        // Only a record as root is matched by its full class name here. Lists and maps are checked
        // by `FollowContainer` inside `Bind`, and nested records are not compared by name.
        if (root.type->kind == Type::Record && name != root.type->name)
            throw Error("it does not hold a {}", root.type->name);
        Bind(m_graph.Root(), root, 0);
    }

private:
    void Spend(size_t work) {
        m_workLeft -= static_cast<int64_t>(work);
        if (m_workLeft < 0) throw Error("it repeats its objects too often");
    }

    const Node& Follow(const Slot& slot, Node::Kind kind) {
        const Node& node = m_graph.Follow(slot);
        if (node.kind != kind) throw Error("object {} is of the wrong kind", slot.whole);
        // Charged on every visit, not once per object. A text of 1,000 characters costs 1,001
        // units each time, so a file of 2,000 bytes, with 81,536 units, cannot use it 82 times.
        Spend(1 + node.slots.size() + node.text.size());
        return node;
    }

    const Node& FollowContainer(const Slot& slot, std::string_view name) {
        const Node& node = Follow(slot, Node::Instance);
        // Compares only the start, because the stored name of a generic class goes on with its
        // type arguments after "`1" or "`2".
        if (!node.layout->name.starts_with(name)) throw Error("object {} is not a {}", slot.whole, name);
        return node;
    }

    // For members that a container cannot do without. `BindRecord` looks names up itself, because
    // there a missing one is allowed.
    static const Slot& Member(const Node& node, std::string_view name) {
        const int index = node.layout->memberNames.IndexOf(name);
        if (index < 0) throw Error("the member {} is missing", name);
        return node.slots[index];
    }

    void Bind(const Slot& slot, Value target, int depth) {
        if (depth > kMaxDepth) throw Error("its objects contain themselves");
        // Tested before the switch, since following a null slot would throw.
        if (slot.kind == Slot::Null) return BindNull(target);
        switch (target.type->kind) {
            case Type::Bool: target.As<bool>() = WholeOf(slot) != 0; break;
            case Type::Int: target.As<int>() = IntOf(slot); break;
            case Type::Long: target.As<int64_t>() = WholeOf(slot); break;
            case Type::Float: target.As<float>() = static_cast<float>(RealOf(slot)); break;
            case Type::Double: target.As<double>() = RealOf(slot); break;
            case Type::Date: target.As<DateTime>() = DateOf(slot); break;
            case Type::String: target.As<std::string>() = Follow(slot, Node::Text).text; break;
            case Type::Enum: BindEnum(slot, target); break;
            case Type::Record: BindRecord(Follow(slot, Node::Instance), target, depth); break;
            case Type::Array: BindArray(Follow(slot, Node::Array), target, depth); break;
            case Type::List: BindList(FollowContainer(slot, kListName), target, depth); break;
            case Type::Queue: BindQueue(FollowContainer(slot, kQueueName), target, depth); break;
            case Type::Map: BindMap(FollowContainer(slot, kDictionaryName), target, depth); break;
            case Type::Optional:
                // Makes the optional hold a value first, so that there is an item to bind into. A
                // null slot never gets here and empties it in `BindNull`.
                target.Resize(1);
                Bind(slot, target.Item(0), depth);
                break;
            default: throw Error("a member's type has no binary form");
        }
    }

    /// What cannot hold null becomes empty where it can, and otherwise keeps its value.
    static void BindNull(Value target) {
        if (target.type->kind == Type::String) target.As<std::string>().clear();
        if (target.type->resize && target.type->kind != Type::Array) target.Resize(0);
    }

    void BindEnum(const Slot& slot, Value target) {
        // An enum appears either as a bare number or as an object whose number lies in "value__".
        const int number = IntOf(slot.kind == Slot::Whole ? slot : Member(Follow(slot, Node::Instance), "value__"));
        // Writes sizeof(int) bytes whatever the enum's type, so listed enums must be as wide as an
        // int.
        std::memcpy(target.address, &number, sizeof number);
    }

    void BindRecord(const Node& node, Value record, int depth) {
        const FieldList fields = record.Fields();
        for (int i = 0; i < fields.Count(); ++i) {
            // The search starts from the record's fields, so the order of members in the file does
            // not matter and unknown ones are never looked at.
            const int member = node.layout->memberNames.IndexOf(fields.NameAt(i));
            if (member >= 0) Bind(node.slots[member], fields.At(i), depth + 1);
        }
    }

    /// Takes `count` items from `first` on, going round the end of the storage.
    void BindItems(const Node& storage, int first, int count, Value target, int depth) {
        const int capacity = storage.slots.Count();
        // Keeps the resize below within what the file really holds. An empty storage allows only a
        // count of 0, so the loop never divides by a capacity of 0.
        if (count < 0 || count > capacity || first < 0 || first > capacity)
            throw Error("{} items from {} on do not fit into {}", count, first, capacity);
        // Emptied first so that the items start afresh; otherwise a null or an absent member would
        // leave an old item's value in place.
        if (target.type->kind != Type::Array) target.Resize(0);
        target.Resize(count);
        // With a capacity of 4, a first index of 3 and a count of 3, the slots read are 3, 0 and
        // 1.
        for (int i = 0; i < count; ++i) Bind(storage.slots[(first + i) % capacity], target.Item(i), depth + 1);
    }

    void BindArray(const Node& array, Value target, int depth) {
        BindItems(array, 0, array.slots.Count(), target, depth);
    }

    void BindList(const Node& list, Value target, int depth) {
        // The storage may be longer than the list: with "_size" 3 and four slots in "_items", the
        // last slot is ignored.
        BindItems(Follow(Member(list, "_items"), Node::Array), 0, IntOf(Member(list, "_size")), target, depth);
    }

    void BindQueue(const Node& queue, Value target, int depth) {
        // The storage is a ring, so the oldest item is at "_head", not necessarily at index 0.
        const Node& ring = Follow(Member(queue, "_array"), Node::Array);
        BindItems(ring, IntOf(Member(queue, "_head")), IntOf(Member(queue, "_size")), target, depth);
    }

    void BindMap(const Node& dictionary, Value target, int depth) {
        // Comes before the early return, so a dictionary without pairs empties the map instead of
        // keeping its old entries.
        target.Resize(0);
        // A dictionary that was never filled is stored without this member.
        if (!dictionary.layout->memberNames.Contains("KeyValuePairs")) return;
        for (const Slot& entry : Follow(Member(dictionary, "KeyValuePairs"), Node::Array).slots) {
            const Node& pair = Follow(entry, Node::Instance);
            // Keys must be whole numbers that fit an int; any other key throws. The value is bound
            // straight into the map's entry.
            Bind(Member(pair, "value"), target.Entry(IntOf(Member(pair, "key"))), depth + 1);
        }
    }

    const Graph& m_graph;
    int64_t m_workLeft;
};

}  // namespace

void Read(std::string_view bytes, Value root, std::string_view sourceName) {
    try {
        // The whole file is parsed before the first write to `root`, so damage found while parsing
        // leaves it untouched. Only errors from the binding can leave it half filled.
        const Graph graph(bytes);
        Binder(graph, std::ssize(bytes)).BindRoot(root);
    } catch (const Error& error) {
        throw Error("{} cannot be read: {}", sourceName, error.what());
    }
}

}  // namespace vireo::Nrbf
