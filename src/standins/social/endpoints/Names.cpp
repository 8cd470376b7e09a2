#include "standins/social/endpoints/Names.h"

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vireo::social {
namespace {

/// The combining marks that one letter may carry: enough for every script's accents and vowel signs together, too few
/// to pile a column of them over the lines above and below.
constexpr int kMostMarksOnALetter = 4;

/// What the skeletons leave apart and a reader's eye does not: pairs of letters that pass for a third, digits that pass
/// for a letter, and the kra, a small capital K in all but name (the skeleton of Cyrillic and Greek small kas). Each is
/// matched against a key that is folded already.
constexpr std::pair<std::u16string_view, std::u16string_view> kLookalikes[] = {
    {u"vv", u"w"}, {u"5", u"s"}, {u"\u0138", u"k"}};

struct Block {
    char32_t first;
    char32_t last;

    bool Holds(char32_t point) const { return first <= point && point <= last; }
};

/// Blanks beyond Unicode's white space: the braille pattern without dots and the fillers of Hangul draw as nothing.
constexpr Block kBlanks[] = {{0x115F, 0x1160}, {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}};

bool IsBlank(char32_t point) {
    return u_isUWhiteSpace(static_cast<UChar32>(point)) ||
           std::ranges::any_of(kBlanks, [point](const Block& block) { return block.Holds(point); });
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

/// A private character, one that Unicode has not given a meaning yet, or one that it never will: none has a look that
/// every reader's font shares.
bool IsMeaningless(char32_t point) {
    const auto type = u_charType(static_cast<UChar32>(point));
    return type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED || type == U_SURROGATE ||
           u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_NONCHARACTER_CODE_POINT);
}

bool IsMark(char32_t point) {
    return (U_GET_GC_MASK(static_cast<UChar32>(point)) & U_GC_M_MASK) != 0;
}

/// The invisible characters that an emoji sequence is made with: the joiner, the style selectors and the tags.
bool IsEmojiGlue(char32_t point) {
    return point == 0x200D || point == 0xFE0E || point == 0xFE0F || (point >= 0xE0020 && point <= 0xE007F);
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

/// Whether `cluster`, one character as a reader sees it, is an emoji sequence that Unicode lists for every platform
/// to draw as one picture. A text style selector stands where its emoji style one would.
bool IsListedEmoji(std::span<const char32_t> cluster) {
    icu::UnicodeString text;
    for (const char32_t point : cluster) text.append(static_cast<UChar32>(point == 0xFE0E ? 0xFE0F : point));
    return u_stringHasBinaryProperty(text.getBuffer(), text.length(), UCHAR_RGI_EMOJI);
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

/// Where each character as a reader sees it (a grapheme cluster) begins in `points`, and where the last one ends.
std::vector<size_t> ClusterBounds(std::span<const char32_t> points) {
    icu::UnicodeString text;
    std::vector<size_t> pointAt;  // Code point index of each UTF-16 unit.
    for (size_t at = 0; at < points.size(); ++at) {
        const auto unit = text.length();
        text.append(static_cast<UChar32>(points[at]));
        pointAt.resize(text.length(), at);
        pointAt[unit] = at;
    }
    pointAt.push_back(points.size());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    Require(status, "no breaks between characters");
    breaks->setText(text);
    std::vector<size_t> bounds;
    for (int32_t at = breaks->first(); at != icu::BreakIterator::DONE; at = breaks->next())
        bounds.push_back(pointAt[at]);
    return bounds;
}

/// What is wrong with one character as a reader sees it, if anything.
std::optional<std::string_view> FaultOfCluster(std::span<const char32_t> cluster) {
    if (std::ranges::any_of(cluster, IsMeaningless)) return "cannot hold characters that have no meaning everywhere.";
    // The glue of an emoji is invisible too, and stands only inside a sequence that Unicode lists.
    const auto isHidden = [](char32_t point) { return IsDeceiver(point) && !IsEmojiGlue(point); };
    if (std::ranges::any_of(cluster, isHidden) ||
        (std::ranges::any_of(cluster, IsEmojiGlue) && !IsListedEmoji(cluster)))
        return "cannot hold control, invisible or direction-changing characters.";
    int marks = 0;
    for (const char32_t point : cluster)
        if (marks = IsMark(point) ? marks + 1 : 0; marks > kMostMarksOnALetter)
            return "cannot hold a letter under a pile of marks.";
    return std::nullopt;
}

/// The letter that a small capital stands for, by Unicode's names ("LATIN LETTER SMALL CAPITAL N" is "n"); the
/// normal forms keep them apart, and the skeletons keep most of them.
char32_t LetterOfSmallCapital(char32_t point) {
    if (point < 0x250 || IsMark(point)) return point;
    char name[128];
    UErrorCode status = U_ZERO_ERROR;
    u_charName(static_cast<UChar32>(point), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    std::string_view shown(name);
    const size_t small = shown.find("SMALL CAPITAL ");
    if (U_FAILURE(status) || small == shown.npos) return point;
    std::string_view letter = shown.substr(small + sizeof "SMALL CAPITAL " - 1);
    if (letter.starts_with("LETTER ")) letter.remove_prefix(sizeof "LETTER " - 1);
    const std::string_view script = shown.substr(0, shown.find(' '));
    const std::string plain = fmt::format("{} SMALL LETTER {}", script == "MODIFIER" ? "LATIN" : script, letter);
    status = U_ZERO_ERROR;
    const UChar32 found = u_charFromName(U_UNICODE_CHAR_NAME, plain.c_str(), &status);
    return U_SUCCESS(status) ? static_cast<char32_t>(found) : point;
}

/// The skeleton of `text`, by the confusables.
icu::UnicodeString Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&Confusables(), 0, text, skeleton, &status);
    Require(status, "no skeleton for a name");
    return skeleton;
}

/// A Cyrillic small letter is mostly its capital drawn small ("к", "м", "т", "в"), which the skeletons take for a
/// small capital or nothing Latin at all; one whose capital passes for Latin letters is read as that capital.
char32_t CapitalOfCyrillic(char32_t point) {
    UErrorCode status = U_ZERO_ERROR;
    if (u_charType(static_cast<UChar32>(point)) != U_LOWERCASE_LETTER ||
        uscript_getScript(static_cast<UChar32>(point), &status) != USCRIPT_CYRILLIC)
        return point;
    const auto capital = static_cast<char32_t>(u_toupper(static_cast<UChar32>(point)));
    const icu::UnicodeString latin = Skeleton(icu::UnicodeString(static_cast<UChar32>(capital)));
    for (int32_t at = 0; at < latin.length(); ++at)
        if (latin[at] >= 0x80 || !u_isalnum(latin[at])) return point;
    return capital;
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
    const std::vector<size_t> bounds = ClusterBounds(points);
    for (size_t cluster = 0; cluster + 1 < bounds.size(); ++cluster) {
        const auto fault =
            FaultOfCluster(std::span(points).subspan(bounds[cluster], bounds[cluster + 1] - bounds[cluster]));
        if (fault) return fmt::format("{} {}", subject, *fault);
    }
    const auto isBlankOrMark = [](char32_t point) { return IsBlank(point) || IsMark(point); };
    if (std::ranges::any_of(points, IsMark) && std::ranges::all_of(points, isBlankOrMark))
        return std::string(subject) + " cannot be made of marks alone.";
    if (!points.empty() && std::ranges::all_of(points, IsBlank)) return std::string(subject) + " cannot be blank.";
    return std::nullopt;
}

std::optional<std::string> FaultOfName(std::string_view utf8) {
    if (auto fault = FaultOfText(utf8, "A name")) return fault;
    if (utf8.empty()) return "A name cannot be blank.";
    return std::nullopt;
}

std::string Spaced(std::string_view utf8) {
    icu::UnicodeString spaced;
    bool blank = false;
    for (const char32_t point : Decode(utf8)) {
        if (IsBlank(point)) {
            blank = !spaced.isEmpty();
            continue;
        }
        if (std::exchange(blank, false)) spaced.append(static_cast<UChar32>(U' '));
        spaced.append(static_cast<UChar32>(point));
    }
    std::string kept;
    spaced.toUTF8String(kept);
    return kept;
}

std::string NameKey(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
    Require(status, "no NFKC normaliser");
    // What draws as nothing, such as a style selector, tells no two names apart.
    icu::UnicodeString letters;
    for (const char32_t point : Decode(utf8))
        if (!u_hasBinaryProperty(static_cast<UChar32>(point), UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            letters.append(static_cast<UChar32>(CapitalOfCyrillic(LetterOfSmallCapital(point))));
    // Fullwidth, circled and superscript letters are compatible with their plain forms.
    const icu::UnicodeString plain = compatible->normalize(letters, status);
    Require(status, "a name has no compatible form");
    // A blank of any width tells no two names apart, so that "Roc<hair space>ket" is "Rocket".
    icu::UnicodeString unspaced;
    for (int32_t at = 0; at < plain.length(); at = plain.moveIndex32(at, 1))
        if (const UChar32 point = plain.char32At(at); !IsBlank(static_cast<char32_t>(point))) unspaced.append(point);
    // The skeletons keep small capitals, which Cyrillic and Greek small letters such as "т" and "τ" come to. A
    // capital can look like a letter that its small form does not (Cyrillic "М" and "м", Latin "I" and "l"), so the
    // case is folded between two skeletons.
    const icu::UnicodeString skeleton = Skeleton(unspaced);
    icu::UnicodeString read;
    for (int32_t at = 0; at < skeleton.length(); at = skeleton.moveIndex32(at, 1))
        read.append(static_cast<UChar32>(LetterOfSmallCapital(static_cast<char32_t>(skeleton.char32At(at)))));
    icu::UnicodeString key = Skeleton(read.foldCase());
    for (const auto& [lookalike, letter] : kLookalikes)
        key.findAndReplace(icu::UnicodeString(lookalike.data(), static_cast<int32_t>(lookalike.size())),
                           icu::UnicodeString(letter.data(), static_cast<int32_t>(letter.size())));
    std::string utf8Key;
    key.toUTF8String(utf8Key);
    return utf8Key;
}

std::string ReadText(const Body& body, const char* member, Range length, std::string_view subject, Status status) {
    std::string text = ReadComposed(body, member, length);
    if (const auto fault = FaultOfText(text, subject)) throw Rejection(status, *fault);
    return text;
}

std::string ReadName(const Body& body, const char* member, Range length, Status status) {
    const std::string name = ReadComposed(body, member, length);
    if (const auto fault = FaultOfName(name)) throw Rejection(status, *fault);
    std::string spaced = Spaced(name);
    if (CountCharacters(spaced) < length.min) throw Rejection(Status::BadRequest, "invalid " + std::string(member));
    return spaced;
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
