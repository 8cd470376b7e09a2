#include "standins/social/endpoints/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vireo::social {
namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kEmojiStyle = 0xFE0F;

struct Block {
    char32_t first;
    char32_t last;

    bool Holds(char32_t point) const { return first <= point && point <= last; }
};

constexpr Block kBlanks[] = {
    {U' ', U' '},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000},
};

bool IsBlank(char32_t point) {
    return std::ranges::any_of(kBlanks, [point](const Block& block) { return block.Holds(point); });
}

/// Controls, newlines among them; the formats that show nothing or turn the direction of what follows them (the
/// embeddings, overrides, isolates and marks); and every other character that a font is to draw as nothing.
bool IsDeceiver(char32_t point) {
    switch (u_charType(static_cast<UChar32>(point))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return true;
        default: return u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

bool IsPictograph(char32_t point) {
    return u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsMark(char32_t point) {
    return (U_GET_GC_MASK(static_cast<UChar32>(point)) & U_GC_M_MASK) != 0;
}

/// Whether the invisible character at `at` is part of an emoji, as a style selector after one or as the joiner
/// between two pictographs (with their selectors and skin tones) that draws them as one.
bool IsPartOfEmoji(std::span<const char32_t> points, size_t at) {
    const char32_t point = points[at];
    if (point == kTextStyle || point == kEmojiStyle)
        return at > 0 && u_hasBinaryProperty(static_cast<UChar32>(points[at - 1]), UCHAR_EMOJI);
    if (point != kJoiner || at + 1 == points.size() || !IsPictograph(points[at + 1])) return false;
    for (size_t before = at; before-- > 0;) {
        const char32_t previous = points[before];
        if (previous == kEmojiStyle || u_hasBinaryProperty(static_cast<UChar32>(previous), UCHAR_EMOJI_MODIFIER))
            continue;
        return IsPictograph(previous);
    }
    return false;
}

std::vector<char32_t> Decode(std::string_view utf8) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length && at + next < utf8.size(); ++next)
            point = point << 6 | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

void Require(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

/// The checker of confusables, made once; finding a skeleton changes nothing in it, so threads may share it.
const USpoofChecker& Confusables() {
    static const auto* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        Require(status, "no spoof checker");
        return made;
    }();
    return *checker;
}

/// A text member, composed, whose length in characters is then within `length`.
std::string ReadComposed(const Body& body, const char* member, Range length) {
    std::string text = Composed(body.Text(member, {0, std::numeric_limits<int64_t>::max()}));
    if (const int64_t count = CountCharacters(text); count < length.min || count > length.max)
        throw Rejection(Status::BadRequest, "invalid " + std::string(member));
    return text;
}

}  // namespace

std::string Composed(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    Require(status, "no NFC normaliser");
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    if (composer->isNormalized(text, status) && U_SUCCESS(status)) return std::string(utf8);
    status = U_ZERO_ERROR;
    std::string composed;
    composer->normalize(text, status).toUTF8String(composed);
    Require(status, "a text cannot be composed");
    return composed;
}

std::optional<std::string> FaultOfText(std::string_view utf8, std::string_view subject) {
    const std::vector<char32_t> points = Decode(utf8);
    for (size_t at = 0; at < points.size(); ++at)
        if (IsDeceiver(points[at]) && !IsPartOfEmoji(points, at))
            return std::string(subject) + " cannot hold control, invisible or direction-changing characters.";
    const auto isBlankOrMark = [](char32_t point) { return IsBlank(point) || IsMark(point); };
    if (std::ranges::any_of(points, IsMark) && std::ranges::all_of(points, isBlankOrMark))
        return std::string(subject) + " cannot be made of marks alone.";
    return std::nullopt;
}

std::optional<std::string> FaultOfName(std::string_view utf8) {
    if (auto fault = FaultOfText(utf8, "A name")) return fault;
    if (std::ranges::all_of(Decode(utf8), IsBlank)) return "A name cannot be blank.";
    return std::nullopt;
}

std::string NameKey(std::string_view utf8) {
    icu::UnicodeString folded;
    bool blank = false;
    for (const char32_t point : Decode(Composed(utf8))) {
        if (IsBlank(point)) {
            blank = !folded.isEmpty();
            continue;
        }
        if (std::exchange(blank, false)) folded.append(static_cast<UChar32>(U' '));
        folded.append(static_cast<UChar32>(point));
    }
    // A capital can look like a letter that its small form does not (Cyrillic "М" and "м"), so the case is folded
    // between two skeletons.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&Confusables(), 0, folded, skeleton, &status);
    uspoof_getSkeletonUnicodeString(&Confusables(), 0, skeleton.foldCase(), folded, &status);
    Require(status, "no skeleton for a name");
    std::string key;
    folded.toUTF8String(key);
    return key;
}

std::string ReadText(const Body& body, const char* member, Range length, std::string_view subject, Status status) {
    std::string text = ReadComposed(body, member, length);
    if (const auto fault = FaultOfText(text, subject)) throw Rejection(status, *fault);
    return text;
}

std::string ReadName(const Body& body, const char* member, Range length, Status status) {
    std::string name = ReadComposed(body, member, length);
    if (const auto fault = FaultOfName(name)) throw Rejection(status, *fault);
    return name;
}

std::string ReadKey(const Body& body, const char* member, Range length) {
    std::string key = body.Text(member, length);
    const auto isAllowed = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '_';
    };
    if (!std::ranges::all_of(key, isAllowed)) throw Rejection(Status::BadRequest, "invalid " + std::string(member));
    return key;
}

}  // namespace vireo::social
