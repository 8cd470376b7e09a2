/*
 * Trims, splits, joins and replaces text, formats counts, and converts numbers and UTF-8. The
 * parsers share one template that trims and then demands that every remaining character belong to
 * the number; the throwing ones wrap it and quote the text in their error. The splitters return
 * copies, whereas `Trim` returns a view into its argument, which must outlive it.
 */
#include "engine/base/Strings.h"

#include <charconv>

namespace vireo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus and
    // is refused, where dropping it would have read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses "12abc", where parsing stops early, as well as empty text and a number too large for
    // the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text, const char* what) {
    if (const auto value = TryParse<Number>(text)) return *value;
    throw Error("\"{}\" is not {}", text, what);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> fields;
    // Each round cuts off one field and its separator. What is left is the last field, so empty
    // text gives one empty field and "a," gives two.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        fields.emplace_back(text.substr(0, end));
    fields.emplace_back(text);
    return fields;
}

List<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " \t\r\n,";
    List<std::string> words;
    for (size_t start = 0; (start = text.find_first_not_of(kSeparators, start)) != text.npos;) {
        // The last word may have no separator after it; `npos` then becomes the end of the text.
        const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string Join(const List<std::string>& words, std::string_view separator) {
    std::string text;
    for (int i = 0; i < words.Count(); ++i) text.append(i ? separator : "").append(words[i]);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after each match and never looks at what was put in: replacing "aa" by
    // "b" in "aaa" gives "ba". An empty `from` would match at the front forever, so it leaves the
    // text as it is.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string Counted(int64_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", FormatCount(count), count == 1 ? one : many);
}

std::string FormatCount(int64_t number) {
    const std::string digits = std::to_string(number);
    const size_t first = number < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, first);
    for (size_t i = first; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains, but not before the first
        // digit: in "-25000" it falls at position 3, with three of six characters left, giving
        // "-25,000".
        if (i > first && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string FormatProgress(int64_t count, int64_t goal) {
    return FormatCount(count) + "/" + FormatCount(goal);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text, "a whole number");
}

int64_t ParseLong(std::string_view text) {
    return Parse<int64_t>(text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a number");
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a number");
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The lead byte tells how many more bytes belong to the character. -1 marks a byte that
        // cannot start one: a continuation byte, 0xC0 and 0xC1, or anything from 0xF5 up.
        int missing = lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : -1;
        // The mask keeps the lead's payload bits: five with one byte to follow, four with two,
        // three with three. The bytes C3 A9 give 3, then 3 << 6 | 0x29, which is U+00E9.
        char32_t code = missing > 0 ? lead & (0x3F >> missing) : lead;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3F);
        // A sequence cut short gives a single replacement, and the byte that broke it is not
        // consumed, so the next round reads it as a lead of its own.
        decoded += missing == 0 ? code : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        int rest = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The lead takes the highest bits and the loop below adds six per byte, highest first:
        // U+00E9 has a `rest` of 1 and becomes C3 A9.
        encoded += static_cast<char>(kLeads[rest] | code >> 6 * rest);
        while (rest-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
    }
    return encoded;
}

}  // namespace vireo
