/*
 * Gives uniform access to values whose type is known only at run time: a Value pairs an address
 * with a Type, whose kind and function pointers say how to handle what is there. Text conversion,
 * copying and path look-up all recurse through Item, Entry and Fields until they reach plain
 * values. A type's own print, parse or assign function goes before the general handling. Values
 * and field lists own nothing, so they hold only while the object they point into stays in place.
 */
#include "engine/io/Reflect.h"

#include <cstring>
#include <unordered_map>

#include "engine/base/Strings.h"

namespace vireo {
namespace {

// Only these two spellings pass: "True" and "1" throw.
bool ParseBool(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    throw Error("\"{}\" is neither true nor false", text);
}

/// One number stands for both.
Vec2 ParseVector(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.Count() != 1 && words.Count() != 2) throw Error("\"{}\" is not x,y", text);
    // With a single word, front and back are the same one, so "3" gives 3,3 and "1,2" gives 1,2.
    return {ParseFloat(words.front()), ParseFloat(words.back())};
}

/// "#rrggbb" or "#rrggbbaa".
Color ParseColour(std::string_view text) {
    // Checked in full beforehand because stoul would take a sign, blanks or "0x", and would stop
    // quietly at the first wrong character.
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!wellFormed) throw Error("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", text);
    const auto bits = static_cast<unsigned>(std::stoul(std::string(text.substr(1)), nullptr, 16));
    // With nine characters the last two digits are the alpha: "#ff800080" gives the colour ff8000
    // and 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

std::string ColourText(Color c) {
    // Clamped so that each channel fits two digits: a channel of 2 would give 510, which is 1fe,
    // and shift those after it. Alpha is written even when opaque.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

int ParseEnum(const Type& type, std::string_view text) {
    // A word's position is taken as its number, so the words have to stand in the order of the
    // values, from 0. With "red, green", the text "green" gives 1. Other text must be a number,
    // which is taken without a look at the words.
    if (const int index = SplitWords(type.words).IndexOf(std::string(text)); index >= 0) return index;
    if (const auto number = TryParseInt(text)) return *number;
    throw Error("\"{}\" is not one of: {}", text, type.words);
}

/// Items are apart by spaces or commas; where they hold those themselves, by '|'.
void ParseItems(Value list, std::string_view text) {
    const bool barred = text.find('|') != text.npos;
    List<std::string> words = barred ? Split(text, '|') : SplitWords(text);
    // A vector has a comma of its own, so its list is cut at spaces only: "1,2 3,4" is two items,
    // not four. Repeated spaces leave empty pieces, which are removed.
    if (!barred && list.type->item->kind == Type::Vector) {
        words = Split(Trim(text), ' ');
        std::erase(words, "");
    }
    // For an Array this throws unless the text has exactly as many items.
    list.Resize(words.Count());
    for (int i = 0; i < words.Count(); ++i) list.Item(i).Parse(Trim(words[i]));
}

std::string ItemsText(Value list) {
    List<std::string> words;
    for (int i = 0; i < list.Count(); ++i) {
        // A map's items carry their keys, as in "5:abc 7:def". Parse has no general case for maps
        // or records, so their text is for output.
        const std::string key = list.type->kind == Type::Map ? fmt::format("{}:", list.KeyAt(i)) : "";
        words.push_back(key + list.Item(i).ToText());
    }
    return Join(words, " ");
}

std::string RecordText(Value record) {
    const FieldList fields = record.Fields();
    List<std::string> words;
    for (int i = 0; i < fields.Count(); ++i)
        words.push_back(fmt::format("{}={}", fields.NameAt(i), fields.At(i).ToText()));
    return "{" + Join(words, ", ") + "}";
}

/// The names of a declaration such as "num, isUnLock", in order. Declarations are the text of a macro's arguments,
/// there for the life of the program, so the address of one stands for it.
const List<std::string_view>& NamesOf(const char* declaration) {
    // One cache for each thread, so no lock is needed. The references given out stay valid as the
    // map grows, because an unordered_map does not move its elements.
    thread_local std::unordered_map<const char*, List<std::string_view>> cut;
    const auto [found, isNew] = cut.try_emplace(declaration);
    if (isNew) {
        for (std::string_view rest = declaration;;) {
            const size_t comma = rest.find(',');
            // At the last name the comma is npos, and substr then takes all that is left.
            found->second.push_back(Trim(rest.substr(0, comma)));
            if (comma == rest.npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return found->second;
}

/// `makes`: an empty optional on the way is given its default value, for a write.
Value Member(Value value, const std::string& name, bool makes) {
    // An optional takes no name in a path: the step goes through it to the held value, and the
    // name is looked up there.
    if (value.type->kind == Type::Optional) {
        if (value.Count() == 0 && !makes) throw Error("\"{}\" is looked for in null", name);
        if (value.Count() == 0) value.Resize(1);
        value = value.Item(0);
    }
    // Has to come before the test of count, which maps have too: there the name would be taken for
    // a position, not a key.
    if (value.type->kind == Type::Map) return value.Entry(ParseInt(name));
    if (value.type->count) return value.Item(ParseInt(name));
    if (value.type->kind == Type::Record) {
        // A Value without a type is how Find says that there is no such field.
        if (const Value field = value.Fields().Find(name); field.type) return field;
    }
    throw Error("there is no member \"{}\"", name);
}

}  // namespace

FieldList Value::Fields() const {
    FieldList fields;
    type->listFields(address, fields);
    return fields;
}

int Value::Count() const {
    return type->count(address);
}

Value Value::Item(int index) const {
    CheckIndex(index, Count());
    return {type->at(address, index), type->item};
}

void Value::Resize(int count) const {
    // A fixed array takes only the count it already has.
    if (type->kind == Type::Array && count != Count()) throw Error("{} items where {} are needed", count, Count());
    type->resize(address, count);
}

int Value::KeyAt(int index) const {
    CheckIndex(index, Count());
    return type->keyAt(address, index);
}

// The key is not checked against the entries present. ReadMap and CopyFrom call this on a map they
// have just emptied, so it has to make the entry.
Value Value::Entry(int key) const {
    return {type->entry(address, key), type->item};
}

std::string Value::ToText() const {
    if (type->print) return type->print(address);
    switch (type->kind) {
        case Type::Bool: return As<bool>() ? "true" : "false";
        case Type::Int: return std::to_string(As<int>());
        case Type::Long: return std::to_string(As<int64_t>());
        case Type::Float: return fmt::format("{}", As<float>());
        case Type::Double: return fmt::format("{}", As<double>());
        case Type::String: return As<std::string>();
        case Type::Vector: return fmt::format("{},{}", As<Vec2>().x, As<Vec2>().y);
        case Type::Colour: return ColourText(As<Color>());
        case Type::Enum: {
            // Copied as bytes because the object is an enumeration and not an int. Parse stores it
            // the same way.
            int number;
            std::memcpy(&number, address, sizeof number);
            return std::to_string(number);
        }
        case Type::Record: return RecordText(*this);
        case Type::Optional: return Count() ? Item(0).ToText() : "null";
        // Having a count function is what marks the remaining kinds as lists of items.
        default: return type->count ? ItemsText(*this) : "?";
    }
}

void Value::Parse(std::string_view text) const {
    if (type->parse) return type->parse(address, text);
    switch (type->kind) {
        case Type::Bool: As<bool>() = ParseBool(text); break;
        case Type::Int: As<int>() = ParseInt(text); break;
        case Type::Long: As<int64_t>() = ParseLong(text); break;
        case Type::Float: As<float>() = ParseFloat(text); break;
        case Type::Double: As<double>() = ParseDouble(text); break;
        case Type::String: As<std::string>() = text; break;
        case Type::Vector: As<Vec2>() = ParseVector(text); break;
        case Type::Colour: As<Color>() = ParseColour(text); break;
        case Type::Enum: {
            const int number = ParseEnum(*type, text);
            std::memcpy(address, &number, sizeof number);
            break;
        }
        case Type::List:
        case Type::Array:
        case Type::Queue: ParseItems(*this, text); break;
        case Type::Optional:
            // "null" empties the optional and "{}" makes a value present without parsing anything
            // into it. Any other text goes to the held item.
            Resize(text == "null" ? 0 : 1);
            if (Count() && text != "{}") Item(0).Parse(text);
            break;
        default: throw Error("this member cannot be written as text");
    }
}

// Follows a path such as "steps.3.coin" one name at a time, where 3 is a position in a list or a
// key in a map. An empty optional on the way is an error here, while Reach fills it.
Value Value::Find(std::string_view path) const {
    Value value = *this;
    for (const std::string& name : Split(path, '.')) value = Member(value, name, false);
    return value;
}

Value Value::Reach(std::string_view path) const {
    Value value = *this;
    for (const std::string& name : Split(path, '.')) value = Member(value, name, true);
    return value;
}

void Value::CopyFrom(Value source) const {
    // Without this, emptying the target below would also empty the source.
    if (address == source.address) return;
    if (type->assign) return type->assign(address, source.address);
    if (type->kind == Type::Record) {
        const FieldList to = Fields(), from = source.Fields();
        // Fields are paired by position and not by name, so both sides must be of the same type.
        for (int i = 0; i < to.Count(); ++i) to.At(i).CopyFrom(from.At(i));
        return;
    }
    // Calls the type's function directly, since Resize refuses to change the count of an Array.
    // Map entries are then made by key, one at a time, while the other kinds get their full count
    // first.
    type->resize(address, 0);
    if (type->kind != Type::Map) Resize(source.Count());
    for (int i = 0; i < source.Count(); ++i)
        (type->kind == Type::Map ? Entry(source.KeyAt(i)) : Item(i)).CopyFrom(source.Item(i));
}

void FieldList::AddGroup(const char* names, const Value* values, int count) {
    m_fields.reserve(m_fields.size() + count);
    // Stores the position within this declaration, not within the whole list. Groups of 2 and 3
    // names give positions 0, 1, 0, 1, 2 and generations 0, 0, 1, 1, 1. The names pointer is kept
    // as it is, so the text must outlive the list.
    for (int i = 0; i < count; ++i) m_fields.push_back({values[i], names, i, m_generations});
    ++m_generations;
}

// Names are cut out of the macro's text only when asked for: cloning, the busiest user, never asks. Each
// declaration is cut once, since the names of a record are asked for together, one by one.
std::string_view FieldList::NameAt(int index) const {
    const Field& field = m_fields[index];
    return NamesOf(field.names)[field.position];
}

Value FieldList::Find(std::string_view name) const {
    // Searched from the end, so if two groups have a field of the same name, the one added later
    // is found.
    for (int i = Count() - 1; i >= 0; --i) {
        if (NameAt(i) == name) return At(i);
    }
    return {};
}

void FieldList::Clear() {
    m_fields.clear();
    // Starts the numbering again, so a list that is filled anew gets the same generations as a
    // fresh one.
    m_generations = 0;
}

}  // namespace vireo
