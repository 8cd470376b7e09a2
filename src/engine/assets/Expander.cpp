/*
 * Rewrites parsed markup into plain elements: conditions are decided, variables filled in, repeats
 * unrolled, and defined tags replaced by their bodies. Definitions are first taken out of the
 * element lists; expansion then looks in the document's own definitions before the kit's. Styles
 * are merged in a second walk over the finished tree, where they fill in attributes that are still
 * missing.
 */
#include "engine/assets/Expander.h"

#include <ranges>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace vireo::markup {
namespace {

constexpr int kMaxDepth = 100;
// Bounds the elements visited in one Expand, and also the number of passes of a single Repeat.
constexpr int kMaxSteps = 100'000;

/// What a `<Slot/>` stands for while a defined tag's body is expanded.
struct Slot {
    List<Element> children;
    // Tells Use whether the body placed the children itself; if not, they go to the end of its
    // root.
    bool used = false;
};

class Expander {
public:
    Expander(const Definitions& own, const Definitions& kit) : m_own(own), m_kit(kit) {}

    List<Element> ExpandAll(const List<Element>& elements, const Variables& variables, Slot* slot) {
        List<Element> result;
        for (const Element& element : elements) ExpandInto(result, element, variables, slot);
        return result;
    }

    /// Styles come last, so that one passed to a defined tag reaches the root of its body.
    void ApplyStyles(Element& element) const {
        ApplyOwnStyles(element, 0);
        for (Element& child : element.children) ApplyStyles(child);
    }

private:
    void ExpandInto(List<Element>& result, const Element& source, const Variables& variables, Slot* slot) {
        // The steps stop markup that grows wide, and the depth stops a tag whose body uses itself.
        if (++m_steps > kMaxSteps || ++m_depth > kMaxDepth) source.origin.Fail("expands without end");
        // Decided first, so the other attributes and the children of an unwanted element are not
        // evaluated.
        if (IsWanted(source, variables)) {
            Element element = WithValues(source, variables);
            if (element.tag == "Repeat") {
                // The body is handed over unexpanded, because every pass expands it with different
                // variables.
                Repeat(result, element, source.children, variables, slot);
            } else if (element.tag == "Slot") {
                if (!slot) source.origin.Fail("Slot outside a Define");
                // These children were expanded where the tag was used, with the variables of that
                // place, so they are copied as they are. A body with two slots gets them twice.
                result.insert(result.end(), slot->children.begin(), slot->children.end());
                slot->used = true;
            } else {
                // Expanded before the tag is looked up, so that children passed to a defined tag
                // see the caller's variables and not the tag's parameters.
                element.children = ExpandAll(source.children, variables, slot);
                if (const Element* definition = Find(&Definitions::tags, element.tag)) {
                    Use(result, *definition, std::move(element));
                } else {
                    result.push_back(std::move(element));
                }
            }
        }
        --m_depth;
    }

    static std::string ValueOf(const Attribute& attribute, const Variables& variables) {
        try {
            return Substitute(attribute.value, variables);
        } catch (const Error& error) {
            attribute.origin.Fail(fmt::format("{}: {}", attribute.name, error.what()));
        }
    }

    // An absent condition counts as met; when both are given, both must agree.
    static bool IsWanted(const Element& source, const Variables& variables) {
        const Attribute *when = source.Find("if"), *unless = source.Find("unless");
        return (!when || IsTrue(ValueOf(*when, variables))) && (!unless || !IsTrue(ValueOf(*unless, variables)));
    }

    // Leaves the children out, since the caller decides how to expand them.
    static Element WithValues(const Element& source, const Variables& variables) {
        Element element{.tag = source.tag, .origin = source.origin};
        for (const Attribute& attribute : source.attributes) {
            if (attribute.name == "if" || attribute.name == "unless") continue;
            element.attributes.push_back({attribute.name, ValueOf(attribute, variables), attribute.origin});
        }
        return element;
    }

    // Takes the variables by value, so what a pass sets is gone after the loop and an outer repeat
    // keeps its own.
    void Repeat(List<Element>& result, const Element& repeat, const List<Element>& body, Variables variables,
                Slot* slot) {
        const Attribute *each = repeat.Find("each"), *count = repeat.Find("count"), *as = repeat.Find("as");
        // A bar allows items with spaces: "New game|Quit" gives two items, while "a b c" without
        // one gives three.
        const bool barred = each && each->value.find('|') != std::string::npos;
        const auto items = !each ? List<std::string>() : barred ? Split(each->value, '|') : SplitWords(each->value);
        const auto times = each ? items.Count() : TryParseInt(count ? count->value : "");
        if (!times || *times > kMaxSteps) repeat.origin.Fail("Repeat needs a count or an each");
        for (int i = 0; i < *times; ++i) {
            // A count of 3 gives i the values 0, 1, 2 and n the values 1, 2, 3. With `as`, the
            // index has the given name and n is not set.
            variables[as ? as->value : "i"] = std::to_string(i);
            if (!as) variables["n"] = std::to_string(i + 1);
            if (each) variables["item"] = Trim(items[i]);
            for (const Element& element : body) ExpandInto(result, element, variables, slot);
        }
    }

    void Use(List<Element>& result, const Element& definition, Element use) {
        Variables parameters;
        List<Attribute> passedOn;
        for (Attribute& given : use.attributes) {
            // `name` on a definition is the tag's own name, not a parameter, so a name given at
            // the use is passed on to the root.
            if (given.name != "name" && definition.Find(given.name)) {
                parameters[given.name] = given.value;
            } else {
                passedOn.push_back(std::move(given));
            }
        }
        // Defaults are filled in after the given values and in written order, so one may refer to
        // any given parameter or to an earlier default. The caller's variables are not visible
        // here or in the body.
        for (const Attribute& parameter : definition.attributes) {
            if (!parameters.contains(parameter.name)) parameters[parameter.name] = ValueOf(parameter, parameters);
        }

        Slot slot;
        List<Element> components;
        // Components belong to the body's root and not to its slot, so they are kept apart.
        for (Element& child : use.children)
            (IsComponentTag(child.tag) ? components : slot.children).push_back(std::move(child));
        List<Element> body = ExpandAll(definition.children, parameters, &slot);
        if (body.Count() == 1) {
            // Set after the body is expanded, so attributes from the use override those on the
            // root.
            for (Attribute& attribute : passedOn) body[0].Set(std::move(attribute));
            List<Element>& children = body[0].children;
            children.insert(children.end(), components.begin(), components.end());
            if (!slot.used) children.insert(children.end(), slot.children.begin(), slot.children.end());
        } else if (!passedOn.empty() || !components.empty()) {
            use.origin.Fail(use.tag + " has no single root, so it takes only its parameters");
        }
        for (Element& element : body) result.push_back(std::move(element));
    }

    void ApplyOwnStyles(Element& element, int depth, std::string_view tag = "") const {
        const Attribute* found = element.Find("style");
        if (!found) return;
        // A copy, because the next erase removes the attribute that `found` points to.
        const Attribute names = *found;
        if (depth > kMaxDepth) names.origin.Fail("a style refers to itself");
        std::erase_if(element.attributes, [](const Attribute& attribute) { return attribute.name == "style"; });
        // "Add.Image" gives "Image". Without a dot, find returns npos, and adding 1 wraps to 0,
        // which keeps the whole tag.
        if (tag.empty()) tag = std::string_view(element.tag).substr(element.tag.find('.') + 1);

        const auto words = SplitWords(names.value);
        // What is there already wins, so the last style named has to be applied first. With
        // style="big red", a color set by both comes from red.
        for (const auto& name : std::views::reverse(words)) {
            // A style written for the tag, such as "Button.big", is preferred to a plain "big",
            // even when it comes from the kit and the plain one does not.
            const Element* style = Find(&Definitions::styles, fmt::format("{}.{}", tag, name));
            if (!style) style = Find(&Definitions::styles, name);
            if (!style) names.origin.Fail(fmt::format("there is no style \"{}\"", name));
            Element flattened = *style;
            // Flattens the styles that this style names, on a copy. The element's tag goes along
            // so that they too prefer the variant for that tag, and the style's own attributes win
            // over theirs.
            ApplyOwnStyles(flattened, depth + 1, tag);
            for (const Attribute& attribute : flattened.attributes) {
                if (attribute.name != "name" && !element.Find(attribute.name))
                    element.attributes.push_back({attribute.name, attribute.value, names.origin});
            }
        }
    }

    // `table` selects tags or styles. Own definitions hide those of the kit with the same name.
    const Element* Find(std::map<std::string, Element, std::less<>> Definitions::*table, std::string_view name) const {
        for (const Definitions* definitions : {&m_own, &m_kit}) {
            const auto found = (definitions->*table).find(name);
            if (found != (definitions->*table).end()) return &found->second;
        }
        return nullptr;
    }

    const Definitions &m_own, &m_kit;
    int m_steps = 0, m_depth = 0;
};

}  // namespace

// Looks at the top level of the list only. Definitions are copied into the maps and then removed,
// so they are not expanded as ordinary elements. A Define and a Style may share a name.
void Definitions::TakeFrom(List<Element>& elements) {
    const auto isDefinition = [](const Element& element) { return element.tag == "Define" || element.tag == "Style"; };
    for (const Element& element : elements) {
        if (!isDefinition(element)) continue;
        const Attribute* name = element.Find("name");
        if (!name) element.origin.Fail(element.tag + " needs a name");
        if (!(element.tag == "Define" ? tags : styles).emplace(name->value, element).second)
            element.origin.Fail(name->value + " is defined twice");
    }
    std::erase_if(elements, isDefinition);
}

List<Element> Expand(const List<Element>& elements, const Definitions& own, const Definitions& kit) {
    Expander expander(own, kit);
    // There is no slot at the top level, so a Slot there fails.
    List<Element> expanded = expander.ExpandAll(elements, {}, nullptr);
    for (Element& element : expanded) expander.ApplyStyles(element);
    return expanded;
}

bool IsComponentTag(std::string_view tag) {
    const ComponentClass* componentClass = FindComponentClass(tag);
    // "Add." makes any tag a component, even a widget's. An unknown tag without it counts as an
    // object, and is left for the builder to reject.
    return tag.starts_with("Add.") || (componentClass && !componentClass->isWidget);
}

}  // namespace vireo::markup
