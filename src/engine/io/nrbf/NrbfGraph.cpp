/*
 * Parses the bytes once from front to back into a table of nodes by object id. The parser reads
 * the header and then one record after another until the end mark, and recurses where an object
 * lies inside another. References are kept as bare ids and resolved by `Follow` later, so an
 * object may refer to one that comes after it, or to itself. Texts and names are views into the
 * input, which must therefore outlive the graph.
 */
#include "engine/io/nrbf/NrbfGraph.h"

#include <cstring>

namespace vireo::Nrbf {
namespace {

/// Only value types nest in place, and never far.
constexpr int kMaxNesting = 64;
/// A run of nulls takes five bytes however long it is, so runs have an allowance beyond the file's size.
constexpr int64_t kSpareNulls = 16'384;

}  // namespace

class Graph::Parser {
public:
    // A file of 1,000 bytes may hold 16,384 + 1,000 = 17,384 nulls in runs, counted over all its
    // arrays and objects together.
    Parser(Graph& graph, std::string_view bytes)
        : m_graph(graph), m_rest(bytes), m_nullsLeft(kSpareNulls + std::ssize(bytes)) {}

    void ParseAll() {
        ParseHeader();
        for (RecordCode code = NextRecord(); code != RecordCode::End; code = NextRecord()) ParseObject(code, 0);
    }

private:
    // All reading ends up here, so this one check keeps the parser inside the input. The result is
    // a view, not a copy.
    std::string_view TakeBytes(size_t count) {
        if (count > m_rest.size()) throw Error("it is cut short");
        const std::string_view bytes = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        const std::string_view bytes = TakeBytes(sizeof value);
        // Copied because a number may start at any offset, where reading it through a cast pointer
        // would not be aligned.
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    int TakeCount() {
        const int count = Take<int32_t>();
        // Must be refused here, since a negative number would turn into a huge size_t in
        // `TakeBytes`.
        if (count < 0) throw Error("a length is negative");
        return count;
    }

    /// The length comes first, seven bits to a byte.
    std::string_view TakeText() {
        // The low seven bits come first, and a set top bit means that more follow: 0xAC 0x02 is
        // 0x2C + (2 << 7) = 44 + 256 = 300. Five bytes are the most that is accepted.
        size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const size_t byte = Take<uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw Error("a text's length is malformed");
    }

    template <class T>
    Slot TakeWhole() {
        return {Slot::Whole, static_cast<int64_t>(Take<T>())};
    }

    // Narrower whole numbers are widened to int64_t, and the reader checks the range again for its
    // target. A Char is UTF-8, so its first byte tells how many follow: 0xE2 starts with three one
    // bits, hence two more bytes, while "A" has none.
    Slot TakePrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte: return TakeWhole<uint8_t>();
            case Primitive::SByte: return TakeWhole<int8_t>();
            case Primitive::Int16: return TakeWhole<int16_t>();
            case Primitive::UInt16: return TakeWhole<uint16_t>();
            case Primitive::Int32: return TakeWhole<int32_t>();
            case Primitive::UInt32: return TakeWhole<uint32_t>();
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan: return TakeWhole<int64_t>();
            case Primitive::Single: return {.kind = Slot::Real, .real = Take<float>()};
            case Primitive::Double: return {.kind = Slot::Real, .real = Take<double>()};
            // The two kind bits are masked away, leaving the ticks alone.
            case Primitive::DateTime: return {Slot::Date, static_cast<int64_t>(Take<uint64_t>() & kDateTicksMask)};
            // No record of ours holds these two; they are only stepped over.
            case Primitive::Char: TakeBytes(std::max(std::countl_one(Take<uint8_t>()) - 1, 0)); return {};
            case Primitive::Decimal: TakeText(); return {};
            default: throw Error("primitive type {} is unknown", static_cast<int>(type));
        }
    }

    // Each shape has its own trailing data, which must be consumed exactly or all later reads are
    // out of step. Only a primitive shape changes how values are read afterwards; the others all
    // arrive as records.
    SlotType TakeTypeDetails(Shape shape) {
        if (shape > Shape::PrimitiveArray) throw Error("member type {} is unknown", static_cast<int>(shape));
        if (shape == Shape::Primitive || shape == Shape::PrimitiveArray) return {shape, Take<Primitive>()};
        if (shape == Shape::SystemClass || shape == Shape::Class) TakeText();
        if (shape == Shape::Class) Take<int32_t>();
        return {shape};
    }

    /// Libraries are stepped over: types are told apart by name alone.
    RecordCode NextRecord() {
        for (;;) {
            const auto code = Take<RecordCode>();
            if (code != RecordCode::Library) return code;
            Take<int32_t>();
            TakeText();
        }
    }

    void ParseHeader() {
        const auto code = Take<RecordCode>();
        m_graph.m_rootId = Take<int32_t>();
        Take<int32_t>();
        const int major = Take<int32_t>();
        const int minor = Take<int32_t>();
        if (code != RecordCode::Header || major != 1 || minor != 0) throw Error("it is not a binary save");
    }

    // The layouts live in a deque because nodes keep pointers to them, and appending to a deque
    // does not move its elements.
    const ClassLayout& ParseLayout(RecordCode code) {
        ClassLayout& layout = m_graph.m_layouts.emplace_back();
        layout.name = TakeText();
        const int count = TakeCount();
        // Nothing is reserved from `count`: each name takes at least one byte, so a false count
        // soon runs out of input.
        for (int i = 0; i < count; ++i) layout.memberNames.push_back(TakeText());
        // All the shape bytes come first as one block, and the details for each follow behind it
        // in the same order.
        for (const char shape : TakeBytes(count))
            layout.memberTypes.push_back(TakeTypeDetails(static_cast<Shape>(shape)));
        if (code == RecordCode::Class) Take<int32_t>();
        return layout;
    }

    // The object that lends its layout must come earlier in the file, or be one that encloses this
    // one.
    const ClassLayout& EarlierLayout() {
        const Node& earlier = m_graph.Follow({Slot::Reference, Take<int32_t>()});
        if (!earlier.layout) throw Error("an object borrows the layout of something that has none");
        return *earlier.layout;
    }

    // `room` is what the object or array still lacks, so a run cannot spill over its end. The
    // resize fills in default slots, which are null.
    void AppendNulls(Node& node, int count, int room) {
        m_nullsLeft -= count;
        if (count > room || m_nullsLeft < 0) throw Error("a run of {} nulls is too long", count);
        node.slots.resize(node.slots.size() + count);
    }

    /// Appends one slot, or up to `room` nulls.
    void ParseSlots(Node& node, SlotType type, int room, int depth) {
        // Values of a declared primitive type have no record code before them, so none may be read
        // here.
        if (type.shape == Shape::Primitive) return node.slots.push_back(TakePrimitive(type.primitive));
        switch (const RecordCode code = NextRecord()) {
            case RecordCode::Null: return node.slots.push_back({});
            case RecordCode::FewNulls: return AppendNulls(node, Take<uint8_t>(), room);
            case RecordCode::ManyNulls: return AppendNulls(node, TakeCount(), room);
            case RecordCode::TypedPrimitive: return node.slots.push_back(TakePrimitive(Take<Primitive>()));
            case RecordCode::Reference: return node.slots.push_back({Slot::Reference, Take<int32_t>()});
            // An object written in place is stored as a node of its own, and the slot gets its id,
            // just as if it had been a reference.
            default: return node.slots.push_back({Slot::Reference, ParseObject(code, depth + 1)});
        }
    }

    void ParseMembers(Node& node, const ClassLayout& layout, int depth) {
        node.kind = Node::Instance;
        // Set before the members are parsed, so that a nested object of the same class can already
        // borrow the layout.
        node.layout = &layout;
        const int count = layout.memberTypes.Count();
        // One step can fill several slots: with five members and two done, a run of three nulls
        // ends the loop. Slots thus keep the same indexes as the member names, which the reader
        // relies on.
        for (int done = 0; done < count; done = node.slots.Count())
            ParseSlots(node, layout.memberTypes[done], count - done, depth);
    }

    // Arrays of objects and strings declare no item type, and the default Object shape makes each
    // item be read as a record.
    SlotType TakeItemType(RecordCode code) {
        if (code == RecordCode::Array) return TakeTypeDetails(Take<Shape>());
        return code == RecordCode::PrimitiveArray ? TakeTypeDetails(Shape::Primitive) : SlotType{};
    }

    void ParseItems(Node& node, RecordCode code, int depth) {
        node.kind = Node::Array;
        if (code == RecordCode::Array) {
            constexpr uint8_t kJagged = 1;
            const auto form = Take<uint8_t>();
            if (form > kJagged || Take<int32_t>() != 1) throw Error("an array has more than one dimension");
        }
        // The length precedes the item type in the record. It only steers the loop and reserves no
        // memory.
        const int count = TakeCount();
        const SlotType type = TakeItemType(code);
        while (node.slots.Count() < count) ParseSlots(node, type, count - node.slots.Count(), depth);
    }

    /// Returns the object's id.
    int32_t ParseObject(RecordCode code, int depth) {
        if (depth > kMaxNesting) throw Error("it is nested too deeply");
        const auto id = Take<int32_t>();
        const auto [entry, isNew] = m_graph.m_nodes.try_emplace(id);
        if (!isNew) throw Error("object {} is there twice", id);
        // References into an unordered_map survive a rehash, so `node` stays valid while nested
        // objects add entries. The iterator `entry` may not.
        Node& node = entry->second;
        switch (code) {
            case RecordCode::String: node.text = TakeText(); break;
            case RecordCode::ClassWithId: ParseMembers(node, EarlierLayout(), depth); break;
            case RecordCode::SystemClass:
            case RecordCode::Class: ParseMembers(node, ParseLayout(code), depth); break;
            case RecordCode::Array:
            case RecordCode::PrimitiveArray:
            case RecordCode::ObjectArray:
            case RecordCode::StringArray: ParseItems(node, code, depth); break;
            // Also catches codes that are valid elsewhere, such as a null or a reference at the
            // top level.
            default: throw Error("record type {} is unknown or out of place", static_cast<int>(code));
        }
        return id;
    }

    Graph& m_graph;
    std::string_view m_rest;
    // Shared by the whole file rather than reset for each array, so many short runs cannot add up
    // beyond it.
    int64_t m_nullsLeft;
};

Graph::Graph(std::string_view bytes) {
    Parser(*this, bytes).ParseAll();
}

// Null slots are refused as well, so callers that accept null must test for it first.
const Node& Graph::Follow(const Slot& slot) const {
    if (slot.kind != Slot::Reference) throw Error("a plain value stands where an object is needed");
    const auto found = m_nodes.find(static_cast<int32_t>(slot.whole));
    if (found == m_nodes.end()) throw Error("object {} is missing", slot.whole);
    return found->second;
}

}  // namespace vireo::Nrbf
