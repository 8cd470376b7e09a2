// JSON values to and from text.

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace vireo {
namespace {

// Printing and reading records recurse once for each level, so this also bounds how deep parsed
// text can take them.
constexpr size_t kMaxDepth = 64;

/// Builds a value from the parser's events, whose names the library fixes.
class Builder {
public:
    explicit Builder(std::string_view sourceName) : m_sourceName(sourceName) {}

    Json TakeRoot() { return std::move(m_root); }

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    // The parser reports integers without a minus sign here. Those above 9223372036854775807 do
    // not fit int64_t and become reals, which may round their last digits.
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    // Only the library's binary formats raise this event, not JSON text. False would stop the
    // parser.
    bool binary(nlohmann::json::binary_t&) { return false; }
    // Held until the next value arrives. Place moves it out as soon as that value is a container
    // too, so the names inside can use the same field.
    bool key(std::string& name) {
        m_key = std::move(name);
        return true;
    }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // The library puts a tag in square brackets before its message, and the text after "] " is
    // quoted. The length is capped because the message repeats what was last read, which can be
    // long. As this throws, Parse need not look at the parser's result.
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        constexpr size_t kMaxQuoted = 200;
        const std::string_view message = error.what();
        throw Error("{}: {}", m_sourceName, message.substr(message.find("] ") + 2, kMaxQuoted));
    }

private:
    // Gives the value at its final place, as Open keeps that address. Members are appended without
    // a look-up, so a name that comes twice in the text is kept twice.
    Json& Place(Json&& value) {
        if (m_open.empty()) return m_root = std::move(value);
        Json& parent = *m_open.back();
        return parent.IsArray() ? parent.Add(std::move(value)) : parent.Add(std::move(m_key), std::move(value));
    }
    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        // Counts the containers already open: the 64th still opens and the 65th throws.
        if (m_open.size() == kMaxDepth) throw Error("{}: nested more than {} deep", m_sourceName, kMaxDepth);
        m_open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    std::string_view m_sourceName;
    Json m_root;
    // The containers being filled, outermost first. They point into their parents' item vectors,
    // which holds because a parent gets no new item, and so does not reallocate, while a child of
    // it is open.
    std::vector<Json*> m_open;
    std::string m_key;
};

// Appends to one string while walking the value. A container is printed at its parent's depth, its
// items one deeper: with indent 2, the 1 in {"a":[1]} gets four spaces and its closing bracket
// two.
class Printer {
public:
    explicit Printer(int indent) : m_indent(indent) {}

    std::string TakeText() { return std::move(m_text); }

    void Print(const Json& json, int depth) {
        switch (json.GetKind()) {
            case Json::Kind::Null: m_text += "null"; break;
            case Json::Kind::Bool: m_text += json.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: m_text += std::to_string(json.AsLong()); break;
            // The library writes the shortest digits that read back as the same double and keeps
            // ".0" on whole numbers, so they are read as reals again. Infinity and NaN come out as
            // null.
            case Json::Kind::Real: m_text += nlohmann::json(json.AsDouble()).dump(); break;
            case Json::Kind::String: PrintString(json.AsString()); break;
            case Json::Kind::Array: PrintItems(json, depth, '[', ']'); break;
            case Json::Kind::Object: PrintItems(json, depth, '{', '}'); break;
        }
    }

private:
    void PrintString(const std::string& text) {
        // By default the library throws on text that is not valid UTF-8. With this handler the bad
        // bytes become the replacement character and the rest is still written.
        m_text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    void PrintItems(const Json& json, int depth, char open, char close) {
        m_text += open;
        for (int i = 0; i < json.Count(); ++i) {
            if (i > 0) m_text += ',';
            BreakLine(depth + 1);
            if (json.IsObject()) {
                PrintString(json.KeyAt(i));
                m_text += m_indent > 0 ? ": " : ":";
            }
            Print(json[i], depth + 1);
        }
        // Without items there is no break, so an empty container stays "[]" or "{}" even when
        // indenting.
        if (json.Count() > 0) BreakLine(depth);
        m_text += close;
    }
    void BreakLine(int depth) {
        if (m_indent > 0) m_text.append("\n").append(static_cast<size_t>(depth) * m_indent, ' ');
    }

    int m_indent;
    std::string m_text;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view sourceName) {
    Builder builder(sourceName);
    // The end is passed explicitly, so the view needs no terminating zero. Empty text is a parse
    // error, not null.
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return builder.TakeRoot();
}

std::string Json::Dump(int indent) const {
    Printer printer(indent);
    printer.Print(*this, 0);
    return printer.TakeText();
}

}  // namespace vireo
