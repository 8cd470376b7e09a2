#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>

#include "engine/base/Containers.h"
#include "engine/io/nrbf/NrbfFormat.h"

namespace vireo::Nrbf {

/// A member of an object or an item of an array.
struct Slot {
    enum Kind { Null, Whole, Real, Date, Reference };

    Kind kind = Null;
    int64_t whole = 0;  ///< the number, the ticks or the object's id
    double real = 0;
};

struct SlotType {
    Shape shape = Shape::Object;
    Primitive primitive = Primitive::None;
};

struct ClassLayout {
    std::string_view name;
    List<std::string_view> memberNames;
    List<SlotType> memberTypes;
};

struct Node {
    enum Kind { Text, Instance, Array };

    Kind kind = Text;
    std::string_view text;
    const ClassLayout* layout = nullptr;
    List<Slot> slots;
};

/// A file's objects as plain data, before any record is built. It points into the bytes that it was parsed from.
class Graph {
public:
    /// Throws for damaged bytes. Memory and time stay in proportion to their number.
    explicit Graph(std::string_view bytes);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Slot Root() const { return {Slot::Reference, m_rootId}; }
    /// Throws unless the slot refers to an object that is there.
    const Node& Follow(const Slot& slot) const;

private:
    class Parser;

    int32_t m_rootId = 0;
    std::unordered_map<int32_t, Node> m_nodes;
    std::deque<ClassLayout> m_layouts;
};

}  // namespace vireo::Nrbf
