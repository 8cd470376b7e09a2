/*
 * Makes one letter per decoded character, styled by the tags open around it. What stands between a
 * '<' and the next '>' is offered to two stacks, one for colours and one for sizes, whose tops
 * give the current style. An accepted tag leaves no letters; a refused one keeps its '<' as a
 * letter, and the scan goes on right after it.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace vireo {
namespace {

constexpr std::pair<std::string_view, unsigned> kNamedColours[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},  {"brown", 0xa52a2a},   {"cyan", 0x00ffff},   {"green", 0x008000},
    {"grey", 0x808080},  {"lime", 0x00ff00},  {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
    {"red", 0xff0000},   {"white", 0xffffff}, {"yellow", 0xffff00}};
// Counts the characters after '<', with the '>': color=#rrggbbaa> needs 16. The bound spares a
// text full of '<' a search to its end at each one.
constexpr size_t kLongestTag = 24;

std::optional<Color> ReadColour(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColours) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Alpha is the last pair: #ff000080 gives 0xff0000 and 128 / 255.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

/// The tags that are open, innermost last.
class OpenTags {
public:
    /// False when `tag`, given without its brackets, is none of ours.
    bool Obey(std::string_view tag) {
        // With a stack per kind, tags may overlap: </color> ends the innermost colour even when a
        // size was opened after it.
        if (tag == "/color") return Close(m_colours);
        if (tag == "/size") return Close(m_sizes);
        const size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
        if (name == "color") return Open(m_colours, ReadColour(value));
        const std::optional<int> size = TryParseInt(value);
        // An empty optional compares less than 0, so a value that did not parse is refused here
        // too.
        return name == "size" && size > 0 && Open(m_sizes, size);
    }

    Letter Style(char32_t code, float fontSize) const {
        return {code, m_sizes.empty() ? fontSize : m_sizes.back(),
                m_colours.empty() ? std::nullopt : std::optional(m_colours.back())};
    }

private:
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static bool Close(auto& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> m_colours;
    std::vector<int> m_sizes;
};

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text, float fontSize, bool rich) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Letter> letters;
    OpenTags tags;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (rich && codes[i] == U'<') {
            const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const size_t length = ahead.find(U'>');
            if (length != ahead.npos && tags.Obey(EncodeUtf8(ahead.substr(0, length)))) {
                // Lands on the '>', which the loop's own step then passes: for <size=30> at 0,
                // length is 7 and i goes to 8, then 9.
                i += length + 1;
                continue;
            }
        }
        letters.push_back(tags.Style(codes[i], fontSize));
    }
    return letters;
}

}  // namespace vireo
