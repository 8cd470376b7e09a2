/*
 * Turns XML text into a tree of `Element`s that no longer depends on the parser's document.
 * `Parse` hands the text to a `Reader`, which loads it with pugixml and copies it node by node,
 * parents before children. Each element and attribute carries an `Origin`, so that later steps can
 * still name the file and line through `Origin::Fail`.
 */
#include "engine/assets/Markup.h"

#include <pugixml.hpp>

namespace vireo::markup {
namespace {

constexpr int kMaxDepth = 64;

class Reader {
public:
    // The file name is held by a shared pointer, so copies of this origin share one string.
    Reader(std::string_view xml, const std::string& file) : m_xml(xml), m_at{std::make_shared<std::string>(file), 1} {}

    List<Element> Read() {
        pugi::xml_document document;
        const auto result = document.load_buffer(m_xml.data(), m_xml.size());
        if (!result) OriginAt(result.offset).Fail(result.description());
        return ReadChildren(document, 0);
    }

private:
    /// Offsets only grow, so lines are counted once.
    const Origin& OriginAt(size_t offset) {
        for (; m_offset < std::min(offset, m_xml.size()); ++m_offset) m_at.line += m_xml[m_offset] == '\n';
        // The next call changes this origin in place, so callers that keep it must copy it, as
        // `ReadChildren` does.
        return m_at;
    }

    List<Element> ReadChildren(pugi::xml_node parent, int depth) {
        List<Element> elements;
        for (const pugi::xml_node node : parent.children()) {
            Element element{.tag = node.name(), .origin = OriginAt(node.offset_debug())};
            // By default pugixml drops comments, declarations and text made of spaces alone, so
            // what arrives here is real text.
            if (node.type() != pugi::node_element) element.origin.Fail("stray text; words belong in text=\"…\"");
            if (depth > kMaxDepth) element.origin.Fail("nested too deeply");
            for (const pugi::xml_attribute attribute : node.attributes()) {
                // The parser itself accepts repeated attributes, while `Find` would see just the
                // first.
                if (element.Find(attribute.name()))
                    element.origin.Fail(fmt::format("{} is given twice", attribute.name()));
                element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
            }
            element.children = ReadChildren(node, depth + 1);
            elements.push_back(std::move(element));
        }
        return elements;
    }

    std::string_view m_xml;
    Origin m_at;
    size_t m_offset = 0;
};

}  // namespace

void Origin::Fail(std::string_view reason) const {
    throw Error("{}:{}: {}", *file, line, reason);
}

const Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

void Element::Set(Attribute attribute) {
    // A replaced attribute moves to the end of the list.
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

List<Element> Parse(std::string_view xml, const std::string& file) {
    return Reader(xml, file).Read();
}

}  // namespace vireo::markup
