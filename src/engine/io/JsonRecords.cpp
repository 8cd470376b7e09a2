// JSON values to and from listed records.

#include <cstring>

#include "engine/base/Strings.h"
#include "engine/io/Json.h"

namespace vireo {
namespace {

// A number counts as default by value, so integer 0 and real 0.0 both do. IsNumber has to be asked
// first: AsDouble also converts text, so "0" would pass for a default, and it throws for text that
// is no number.
bool IsDefault(const Json& json) {
    return json.IsNull() || json == false || (json.IsNumber() && json.AsDouble() == 0);
}

Json WriteRecord(Value record, const JsonOptions& options) {
    const FieldList fields = record.Fields();
    Json object = Json::Object();
    for (int i = 0; i < fields.Count(); ++i) {
        Json member = WriteJson(fields.At(i), options);
        // An optional that holds 0 or false must still be written. Left out, it would look the
        // same as an empty one, whose null is dropped here. So an optional int holding 0 gives 0,
        // and an empty one gives no member.
        const bool isHeldValue = fields.At(i).type->kind == Type::Optional && !member.IsNull();
        if (options.omitDefaults && IsDefault(member) && !isHeldValue) continue;
        object.Add(std::string(fields.NameAt(i)), std::move(member));
    }
    return object;
}

// Items are written even when they are 0 or null and omitDefaults is set, since leaving one out
// would shift the positions of those after it.
Json WriteItems(Value list, const JsonOptions& options) {
    Json array = Json::Array();
    for (int i = 0; i < list.Count(); ++i) array.Add(WriteJson(list.Item(i), options));
    return array;
}

// JSON names are text, so the int key 12 becomes "12", which ReadMap turns back with ParseInt.
// Default values stay, as the key itself is information.
Json WriteMap(Value map, const JsonOptions& options) {
    Json object = Json::Object();
    for (int i = 0; i < map.Count(); ++i) object.Add(std::to_string(map.KeyAt(i)), WriteJson(map.Item(i), options));
    return object;
}

/// Members mostly come in declared order, so the search starts at `hint`. Gives -1 when there is no such field.
int FindField(const FieldList& fields, std::string_view name, int hint) {
    // Goes once round all fields from the hint: with 4 fields and hint 3 the order is 3, 0, 1, 2.
    // The remainder also takes a hint one past the last field back to 0. Without fields the loop
    // never runs, so nothing is divided by zero.
    for (int step = 0; step < fields.Count(); ++step) {
        const int index = (hint + step) % fields.Count();
        if (fields.NameAt(index) == name) return index;
    }
    return -1;
}

// Walks a JSON value and a target side by side, keeping the way down in m_path so that an error
// can be placed. The path is not cleared after a failure, so a reader serves for one ReadJson
// call.
class RecordReader {
public:
    explicit RecordReader(UnknownMembers unknown) : m_unknown(unknown) {}

    void Read(const Json& json, Value target) {
        // Null has a meaning for an optional, so it is emptied or filled before the return below,
        // which leaves every other kind of target as it was.
        if (target.type->kind == Type::Optional) target.Resize(json.IsNull() ? 0 : 1);
        if (json.IsNull()) return;
        switch (target.type->kind) {
            case Type::Bool: target.As<bool>() = json.AsBool(); break;
            case Type::Int: target.As<int>() = json.AsInt(); break;
            case Type::Long: target.As<int64_t>() = json.AsLong(); break;
            case Type::Float: target.As<float>() = json.AsFloat(); break;
            case Type::Double: target.As<double>() = json.AsDouble(); break;
            case Type::Enum: ReadEnum(json, target); break;
            case Type::Vector: ReadVector(json, target); break;
            case Type::Record: ReadRecord(json, target); break;
            case Type::List:
            case Type::Array:
            case Type::Queue: ReadItems(json, target); break;
            case Type::Map: ReadMap(json, target); break;
            // The optional is no level of its own in the JSON, so the same value is read again
            // into the held item and the path does not grow.
            case Type::Optional: Read(json, target.Item(0)); break;
            default: target.Parse(json.AsString());
        }
    }

    /// After a failure: where it happened, such as "steps.3.coin: ".
    std::string Place() const {
        // Each step is a parent and a position in it. The name is looked up only here, so reading
        // that succeeds never builds these strings.
        List<std::string> names;
        for (const auto& [parent, index] : m_path)
            names.push_back(parent->IsObject() ? parent->KeyAt(index) : std::to_string(index));
        return names.empty() ? "" : Join(names, ".") + ": ";
    }

private:
    static void RequireObject(const Json& json) {
        if (!json.IsObject()) throw Error("an object is needed");
    }

    static void ReadEnum(const Json& json, Value target) {
        if (json.IsString()) return target.Parse(json.AsString());
        const int number = json.AsInt();
        // The bytes are copied because the target's real type is some enumeration, not int. It has
        // to be as wide as an int.
        std::memcpy(target.address, &number, sizeof number);
    }

    void ReadVector(const Json& json, Value target) {
        if (json.IsString()) return target.Parse(json.AsString());
        // A missing "x" or "y" looks up as null, and Read then leaves that coordinate alone:
        // {"x":5} changes x only.
        RequireObject(json);
        Read(json["x"], ValueOf(target.As<Vec2>().x));
        Read(json["y"], ValueOf(target.As<Vec2>().y));
    }

    void ReadChild(const Json& parent, int index, Value target) {
        // An exception from Read skips the pop, and that is what leaves the path to the failing
        // member for Place.
        m_path.emplace_back(&parent, index);
        Read(parent[index], target);
        m_path.pop_back();
    }

    void ReadRecord(const Json& json, Value record) {
        RequireObject(json);
        const FieldList fields = record.Fields();
        int field = -1;
        for (int i = 0; i < json.Count(); ++i) {
            // The search goes on after the last match, so members in declared order are found at
            // the first try. An unknown member gives -1, which starts the next search at 0. A name
            // that comes twice is read twice, the later value over the earlier.
            field = FindField(fields, json.KeyAt(i), field + 1);
            if (field >= 0) {
                ReadChild(json, i, fields.At(field));
            } else if (m_unknown == UnknownMembers::Refuse) {
                throw Error("{} has no member \"{}\"", record.type->name, json.KeyAt(i));
            }
        }
    }

    void ReadItems(const Json& json, Value list) {
        if (!json.IsArray()) throw Error("a list is needed");
        // Emptied first so that old items do not show through where the JSON has null or lacks a
        // member. An Array has a fixed length, so it keeps its items, and the next Resize throws
        // if the counts differ.
        if (list.type->kind != Type::Array) list.Resize(0);
        list.Resize(json.Count());
        for (int i = 0; i < json.Count(); ++i) ReadChild(json, i, list.Item(i));
    }

    void ReadMap(const Json& json, Value map) {
        RequireObject(json);
        map.Resize(0);
        // The key is parsed before ReadChild extends the path, so an error in the key itself is
        // placed at the map.
        for (int i = 0; i < json.Count(); ++i) ReadChild(json, i, map.Entry(ParseInt(json.KeyAt(i))));
    }

    UnknownMembers m_unknown;
    std::vector<std::pair<const Json*, int>> m_path;
};

}  // namespace

Json WriteJson(Value source, const JsonOptions& options) {
    switch (source.type->kind) {
        case Type::Bool: return source.As<bool>();
        case Type::Int: return source.As<int>();
        case Type::Long: return source.As<int64_t>();
        case Type::Float: return source.As<float>();
        case Type::Double: return source.As<double>();
        // ToText gives an enumeration's number as text, and parsing it makes the JSON member a
        // number, not a string.
        case Type::Enum: return ParseInt(source.ToText());
        case Type::Vector: return Json::Object({{"x", source.As<Vec2>().x}, {"y", source.As<Vec2>().y}});
        case Type::Record: return WriteRecord(source, options);
        case Type::List:
        case Type::Array:
        case Type::Queue: return WriteItems(source, options);
        case Type::Map: return WriteMap(source, options);
        case Type::Optional: return source.Count() ? WriteJson(source.Item(0), options) : Json();
        default: return source.ToText();
    }
}

void ReadJson(const Json& json, Value target, std::string_view sourceName, UnknownMembers unknown) {
    // Declared outside the try so that its path is still there in the handler. Members read before
    // the failure keep their new values in the target.
    RecordReader reader(unknown);
    try {
        reader.Read(json, target);
    } catch (const Error& error) {
        throw Error("{}: {}{}", sourceName, reader.Place(), error.what());
    }
}

}  // namespace vireo
