/*
 * Applies an element's position, size, name and similar attributes to an object.
 * `ApplyObjectAttributes` first derives a size from the object's image or text, so those
 * components must already be there. It then goes through `kRules` in the order of the table,
 * whatever the order in the XML, so a later rule can override an earlier one. `IsObjectAttribute`
 * reads the same table, so a new row serves both functions.
 */
#include "engine/assets/Builder.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace vireo::markup {
namespace {

template <class T>
T Read(std::string_view text) {
    T value{};
    ValueOf(value).Parse(text);
    return value;
}

/// "top-left" or "0.3,1".
Vec2 ReadFraction(std::string_view text) {
    // A leading letter means the name of an alignment; everything else, an empty text included, is
    // read as numbers.
    return !text.empty() && std::isalpha(text[0]) ? AlignFraction(Read<Align>(text)) : Read<Vec2>(text);
}

void Stretch(Object& object, std::string_view axes) {
    if (axes != "both" && axes != "x" && axes != "y") throw Error("\"{}\" is not one of: both x y", axes);
    for (const int axis : {0, 1}) {
        // "x" skips axis 1 and "y" skips axis 0, while "both" matches neither and so sets the two.
        if (axes == (axis == 0 ? "y" : "x")) continue;
        object.Place().anchorMin[axis] = 0;
        object.Place().anchorMax[axis] = 1;
        // The `size` rule runs after `stretch`, so a given size replaces these zeros.
        object.Place().sizeDelta[axis] = 0;
    }
}

void Inset(Object& object, std::string_view text) {
    const auto sides = Read<List<float>>(text);
    // An empty list is refused here too, which keeps the remainder in `side` from dividing by
    // zero.
    if (sides.Count() != 1 && sides.Count() != 2 && sides.Count() != 4) throw Error("needs 1, 2 or 4 numbers");
    const auto side = [&](int index) { return sides[index % sides.Count()]; };
    Stretch(object, "both");
    // The first and third numbers belong to x, the second and fourth to y. Two numbers repeat: 10
    // and 20 give the offsets (10, 20) and (-10, -20).
    object.SetOffsets({side(0), side(3)}, {-side(2), -side(1)});
}

// One attribute and what it does to the object. `name` comes after `id` and wins when both are
// given; `at` adds to the position that the earlier rules left.
struct Rule {
    std::string_view name;
    void (*apply)(Object&, std::string_view);
};

// In the order in which they take effect.
constexpr Rule kRules[] = {
    {"id", [](Object& o, std::string_view v) { o.SetName(std::string(v)); }},
    {"name", [](Object& o, std::string_view v) { o.SetName(std::string(v)); }},
    {"anchor", [](Object& o, std::string_view v) { o.Place().anchorMin = o.Place().anchorMax = ReadFraction(v); }},
    {"pivot", [](Object& o, std::string_view v) { o.Place().pivot = ReadFraction(v); }},
    {"stretch", Stretch},
    {"size", [](Object& o, std::string_view v) { o.Place().sizeDelta = Read<Vec2>(v); }},
    {"inset", Inset},
    {"at", [](Object& o, std::string_view v) { o.Place().anchoredPosition += Read<Vec2>(v); }},
    {"scale", [](Object& o, std::string_view v) { o.SetScale(Read<Vec2>(v)); }},
    {"rotation", [](Object& o, std::string_view v) { o.SetRotation(Read<float>(v)); }},
    {"hidden", [](Object& o, std::string_view v) { o.SetActive(!IsTrue(v)); }},
    {"order", [](Object& o, std::string_view v) { o.SetSortingOrder(Read<int>(v)); }},
};

/// A picture starts at its sprite's size; a text fills its parent, or is one wide line when it is placed.
void ApplyDefaultSize(const Element& element, Object& object) {
    // An image without a sprite falls through, so a text on the same object can still set the
    // size.
    if (const Ref<Image> image = object.GetComponent<Image>(); image && image->sprite) {
        object.Place().sizeDelta = image->sprite.Size();
    } else if (const Ref<Text> text = object.GetComponent<Text>()) {
        object.Place().sizeDelta = {680, text->fontSize * 1.5f};
        const auto given = [&](std::string_view name) { return element.Find(name) != nullptr; };
        // Without any of these attributes the line size above is discarded, because stretching
        // sets both deltas to 0.
        if (std::ranges::none_of(std::array{"at", "size", "anchor", "stretch"}, given)) Stretch(object, "both");
    }
}

/// A picture given one number for its size keeps its shape.
void KeepShapeInSquare(const Element& element, Object& object) {
    const Attribute* size = element.Find("size");
    // An explicit `keepAspect` wins, whatever its value.
    if (!size || element.Find("keepAspect") || SplitWords(size->value).Count() != 1) return;
    const Ref<Image> image = object.GetComponent<Image>();
    if (image && (!image->sprite || image->sprite.Data().left + image->sprite.Data().top == 0))
        image->keepAspect = true;
}

}  // namespace

bool IsObjectAttribute(std::string_view name) {
    return std::ranges::any_of(kRules, [&](const Rule& rule) { return rule.name == name; });
}

void ApplyObjectAttributes(const Element& element, Object& object) {
    // The defaults come first so that the element's own attributes can override them.
    ApplyDefaultSize(element, object);
    KeepShapeInSquare(element, object);
    for (const Rule& rule : kRules) {
        const Attribute* attribute = element.Find(rule.name);
        try {
            if (attribute) rule.apply(object, attribute->value);
        } catch (const Error& error) {
            // An `Error` can come only from the rule call, so `attribute` is not null here. The
            // message gains the attribute's name, file and line.
            attribute->origin.Fail(fmt::format("{}: {}", rule.name, error.what()));
        }
    }
}

}  // namespace vireo::markup
