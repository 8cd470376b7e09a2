#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Containers.h"

namespace vireo::markup {

/// Where something was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view reason) const;
};

struct Attribute {
    std::string name, value;
    Origin origin;
};

struct Element {
    std::string tag;
    List<Attribute> attributes;
    List<Element> children;
    Origin origin;

    const Attribute* Find(std::string_view name) const;
    /// Replaces an attribute of the same name.
    void Set(Attribute attribute);
};

using Variables = std::map<std::string, std::string, std::less<>>;

/// The top elements of an XML text, as written.
List<Element> Parse(std::string_view xml, const std::string& file);
/// Replaces each `{expression}`; "{{" is a brace.
std::string Substitute(std::string_view text, const Variables& variables);
bool IsTrue(std::string_view value);

}  // namespace vireo::markup
