// What a player reads has its spaces and line breaks, and is spelt right: no two sentences run together, in any text
// of the templates, the tables or the code, every word of what a player reads is in the dictionary, and no text repeats
// a word, holds two blanks, or puts a noun beside a count that it disagrees with.

#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <hunspell/hunspell.hxx>

#include <map>
#include <set>

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

/// A text, and the file that it is in.
struct Found {
    std::string text;
    std::string path;
};

/// A quoted string of C++ or JSON, with its escapes as written, and where its opening quote is.
struct Quoted {
    std::string_view text;
    size_t at;
};

/// The quoted strings of C++ or JSON; comments, characters and raw strings are passed.
List<Quoted> Quotes(std::string_view code) {
    List<Quoted> quotes;
    for (size_t at = 0; at < code.size(); ++at) {
        if (code.substr(at, 2) == "//") {
            at = code.find('\n', at);
        } else if (code.substr(at, 2) == "/*") {
            // A comment left open runs to the end.
            at = code.find("*/", at);
            if (at != code.npos) ++at;
        } else if (code[at] == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(code[at - 1])))) {
            at = code.find('\'', at + (code.substr(at + 1, 1) == "\\" ? 3 : 2));
        } else if (code.substr(at, 2) == "R\"" &&
                   (at == 0 || !std::isalnum(static_cast<unsigned char>(code[at - 1])))) {
            const size_t open = code.find('(', at);
            const std::string close = fmt::format("){}\"", code.substr(at + 2, open - at - 2));
            at = code.find(close, open);
            if (at != code.npos) at += close.size() - 1;
        } else if (code[at] == '"') {
            size_t end = at + 1;
            while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
            quotes.push_back({code.substr(at + 1, end - at - 1), at});
            at = end;
        }
        if (at == code.npos) break;
    }
    return quotes;
}

void QuotedStrings(const std::string& path, std::string_view code, List<Found>& texts) {
    for (const Quoted& quoted : Quotes(code)) texts.push_back({std::string(quoted.text), path});
}

/// The game's templates, tables and code, by their paths.
std::map<std::string, std::string> GameFiles() {
    std::map<std::string, std::string> files;
    for (const char* folder : {"../assets/templates", "../assets/tables", "../src"})
        files.merge(ReadFolder(TestFile(folder)));
    return files;
}

/// Every text of the game that holds more than one word.
List<Found> AllTexts() {
    const std::map<std::string, std::string> files = GameFiles();
    List<Found> texts;
    for (const auto& [path, content] : files) {
        if (path.ends_with(".xml")) {
            for (size_t at = 0; (at = content.find("=\"", at)) != content.npos; at += 2) {
                const size_t end = content.find('"', at + 2);
                texts.push_back({content.substr(at + 2, end - at - 2), path});
            }
        } else if (path.ends_with(".json") || path.ends_with(".cpp") || path.ends_with(".h")) {
            QuotedStrings(path, content, texts);
        } else {
            size_t start = 0;
            for (size_t at = 0; at <= content.size(); ++at) {
                if (at < content.size() && content[at] != '\t' && content[at] != ',' && content[at] != '\n') continue;
                texts.push_back({content.substr(start, at - start), path});
                start = at + 1;
            }
        }
    }
    std::erase_if(texts, [](const Found& found) { return found.text.find(' ') == found.text.npos; });
    return texts;
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c));
}
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c));
}
bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c));
}

/// Where a sentence starts right after another one's end, as in "here!Get" or "done.Now"; a name of code, such as
/// "allDate.Days", is passed.
size_t GluedSentence(std::string_view text) {
    for (size_t at = 1; at + 2 < text.size(); ++at) {
        const char end = text[at];
        const bool ended = end == '!' || end == '?' || (end == '.' && IsLower(text[at - 1]));
        if (!ended || !IsLetter(text[at - 1]) || !IsUpper(text[at + 1]) || !IsLower(text[at + 2])) continue;
        size_t start = at;
        while (start > 0 && IsLetter(text[start - 1])) --start;
        const std::string_view before = text.substr(start, at - start);
        if (std::ranges::adjacent_find(before, [](char a, char b) { return IsLower(a) && IsUpper(b); }) ==
            before.end()) {
            return at;
        }
    }
    return text.npos;
}

TEST(Wording, QuotedStringsAreFoundPastCommentsCharactersAndRawStrings) {
    const auto texts = [](std::string_view code) {
        List<std::string_view> found;
        for (const Quoted& quoted : Quotes(code)) found.push_back(quoted.text);
        return found;
    };
    const List<std::pair<std::string_view, List<std::string_view>>> cases{
        {R"(f("a \"b\"", 'x', '\'', R"-(no)-"); // "no")", {R"(a \"b\")"}},
        {R"(f("a"); /* "no" */ g("b");)", {"a", "b"}},
        {R"(f("a"); /* "no" left open)", {"a"}},
        {R"(f("a", ')", {"a"}},
    };
    for (const auto& [code, found] : cases) EXPECT_EQ(texts(code), found) << code;
}

TEST(Wording, NoTwoSentencesRunTogether) {
    EXPECT_NE(GluedSentence("Welcome to Plomet Pass!Get the First Reward here!"), std::string_view::npos);
    EXPECT_EQ(GluedSentence("Come back soon!\\nThe pass ends in 3d. See allDate.Days"), std::string_view::npos);
    const List<Found> texts = AllTexts();
    ASSERT_GT(texts.size(), 1000u);
    for (const Found& found : texts) {
        EXPECT_EQ(GluedSentence(found.text), std::string::npos) << found.path << ": \"" << found.text << '"';
    }
}

/// The attributes of a template that hold what a player reads, beside any whose name ends in "Text".
const std::set<std::string, std::less<>> kTextAttributes{"text",    "title",    "hint",   "caption",
                                                         "heading", "headline", "options"};

/// The calls whose texts go to the log, the analytics, the database, a stand-in's record or an error, or name values of
/// an enumeration, where no player reads them.
const std::set<std::string, std::less<>> kUnshownCalls{
    "BadReply",   "DamagedDatabase", "DatabaseError", "ENUMERATION",       "Error",       "Event",   "Expect",
    "Fail",       "Fault",           "First",         "FirebaseEvent",     "Info",        "Insert",  "Log",
    "LogError",   "LogFormat",       "OrvaneEvent",   "OrvaneEventNoNull", "PlacedError", "Query",   "RECORD_AS",
    "Record",     "RunScript",       "ThrowIsNot",    "ThrowSystemError",  "Warn",        "Warning", "WriteAnalytics",
    "add_option", "logic_error",     "out_of_range",  "runtime_error"};

/// The calls that show their first argument, however short.
const std::set<std::string, std::less<>> kShowingCalls{"SetText",     "SetTxt",   "ShowGuideTip",
                                                       "ShowMessage", "ShowText", "ShowTip"};

/// The first letter of a text that is not markup or a placeholder, or 0 when it has none.
char FirstLetter(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<' || text[at] == '{') {
            at = text.find(text[at] == '<' ? '>' : '}', at);
            if (at == text.npos) return 0;
        } else if (IsLetter(text[at])) {
            return text[at];
        }
    }
    return 0;
}

/// Whether a string may be read as a text: it holds a word, and a blank or a capital first letter. The rest are names
/// of code, sprites and kinds.
bool MayBeText(std::string_view text) {
    return FirstLetter(text) != 0 && (text.find(' ') != text.npos || IsUpper(FirstLetter(text)));
}

/// The call, or the braced type, that has the argument starting at `at`; a `fmt::format` in it is looked through.
std::string_view CallOf(std::string_view code, size_t at) {
    for (;;) {
        int depth = 0;
        while (at > 0 && (depth > 0 || (code[at - 1] != '(' && code[at - 1] != '{'))) {
            const char c = code[--at];
            if (c == ')') ++depth;
            if (c == '(' && depth > 0) --depth;
            if (depth == 0 && (c == ';' || c == '}')) return {};
        }
        if (at == 0) return {};
        size_t start = --at;
        while (start > 0 && std::isspace(static_cast<unsigned char>(code[start - 1]))) --start;
        const size_t end = start;
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) || code[start - 1] == '_')) {
            --start;
        }
        const std::string_view call = code.substr(start, end - start);
        if (call != "format" || !code.substr(0, start).ends_with("fmt::")) return call;
        at = start - 5;
    }
}

/// The texts that a player can read in a template, a table or code, told apart by the file's extension.
List<Found> PlayerTexts(const std::string& path, std::string_view content) {
    List<Found> texts;
    const auto add = [&](std::string_view text) {
        if (MayBeText(text)) texts.push_back({std::string(text), path});
    };
    if (path.ends_with(".xml")) {
        for (size_t at = 0; (at = content.find("=\"", at)) != content.npos; at += 2) {
            size_t start = at;
            while (start > 0 && content[start - 1] != ' ' && content[start - 1] != '\n') --start;
            const std::string_view name = content.substr(start, at - start);
            const std::string_view value = content.substr(at + 2, content.find('"', at + 2) - at - 2);
            if ((kTextAttributes.contains(name) || name.ends_with("Text")) && !value.starts_with('#')) add(value);
        }
    } else if (path.ends_with(".json")) {
        // A key, and the value of a "type", names a kind.
        for (const Quoted& quoted : Quotes(content)) {
            const size_t next = content.find_first_not_of(" \t\r\n", quoted.at + quoted.text.size() + 2);
            const bool isKey = next != content.npos && content[next] == ':';
            std::string_view before = content.substr(0, quoted.at);
            before = before.substr(0, before.find_last_not_of(" \t\r\n:") + 1);
            if (!isKey && !before.ends_with("\"type\"")) add(quoted.text);
        }
    } else if (path.ends_with(".cpp") || path.ends_with(".h")) {
        // A string of code is a text when it is shown outright, or reads as a sentence or a title.
        for (const Quoted& quoted : Quotes(content)) {
            const std::string_view call = CallOf(content, quoted.at);
            const bool shown = kShowingCalls.contains(call)
                                   ? FirstLetter(quoted.text) != 0
                                   : quoted.text.find(' ') != quoted.text.npos && IsUpper(FirstLetter(quoted.text));
            if (shown && !kUnshownCalls.contains(call)) texts.push_back({std::string(quoted.text), path});
        }
    } else if (path.ends_with(".csv") || path.ends_with(".tsv")) {
        // Of a sheet, the columns "name" and "key" are read (the merge items' key is the title that a player reads);
        // the others hold numbers.
        const List<std::string> lines = Split(content, '\n');
        const char separator = path.ends_with(".tsv") ? '\t' : ',';
        const List<std::string> header = Split(Trim(lines.empty() ? "" : lines[0]), separator);
        for (size_t index = 0; index < header.size(); ++index) {
            if (header[index] != "name" && header[index] != "key") continue;
            for (size_t row = 1; row < lines.size(); ++row) {
                const List<std::string> cells = Split(Trim(lines[row]), separator);
                if (index < cells.size()) add(cells[index]);
            }
        }
    }
    return texts;
}

/// The words of a text that a dictionary can judge: markup and placeholders are passed, and so is a token that holds
/// a name of code or a number, and a word in camel case; in a text of code, so is a word in capitals, which there is
/// as often a name of SQL or a code of a country.
List<std::string> Words(std::string_view text, bool codeText = false) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const size_t close = c == '<' ? text.find('>', at) : c == '{' ? text.find('}', at) : text.npos;
        if (close != text.npos) {
            // A placeholder stands for a number, which passes a token that it is glued to as code.
            at = close;
            plain += c == '{' ? '0' : ' ';
        } else if (c == '\\') {
            ++at;
            plain += ' ';
        } else {
            plain += c;
        }
    }
    List<std::string> words;
    for (size_t at = 0; at < plain.size();) {
        size_t end = plain.find(' ', at);
        if (end == plain.npos) end = plain.size();
        const std::string_view token = std::string_view(plain).substr(at, end - at);
        at = end + 1;
        if (token.find_first_of("/_0123456789=#@:") != token.npos) continue;
        if (std::ranges::any_of(token, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) continue;
        for (size_t i = 0; i < token.size();) {
            if (!IsLetter(token[i])) {
                ++i;
                continue;
            }
            size_t stop = i;
            while (stop < token.size() && (IsLetter(token[stop]) || (token[stop] == '\'' && stop + 1 < token.size() &&
                                                                     IsLetter(token[stop + 1])))) {
                ++stop;
            }
            const std::string word(token.substr(i, stop - i));
            i = stop;
            // A word in camel case names code; in code, one in capitals is a word of SQL or the code of a country.
            const bool camel = std::ranges::any_of(word.substr(1), IsUpper) && std::ranges::any_of(word, IsLower);
            const bool capitals = word.size() > 1 && std::ranges::none_of(word, IsLower);
            if (!camel && !(capitals && codeText)) words.push_back(word);
        }
    }
    return words;
}

/// The dictionary of the distribution, with the game's own names and made-up words beside it.
class Dictionary {
public:
    Dictionary() : m_hunspell(VIREO_DICTIONARY ".aff", VIREO_DICTIONARY ".dic") {
        for (const std::string& line : Split(Files::Read(TestFile("content/OwnWords.txt")), '\n')) {
            if (line.empty() || line.starts_with('#')) continue;
            m_hunspell.add(line);
            m_own.push_back(line);
        }
    }

    /// Whether the word is English or the game's own; "Tovira's" is known when "Tovira" is.
    bool Knows(const std::string& word) {
        return m_hunspell.spell(word) || (word.ends_with("'s") && m_hunspell.spell(word.substr(0, word.size() - 2)));
    }

    const List<std::string>& Own() const { return m_own; }

private:
    Hunspell m_hunspell;
    List<std::string> m_own;
};

/// A path of the tests' sources as from the project's folder: "src/team/page/TeamForm.cpp".
std::string FromProject(std::string_view path) {
    constexpr std::string_view kSources = "test-sources/";
    path.remove_prefix(path.find(kSources) + kSources.size());
    return path.starts_with("../") ? std::string(path.substr(3)) : fmt::format("tests/{}", path);
}

/// Each word of `files`' player texts that the dictionary does not know, as `file: "word" in "text"`; `used` gathers
/// every word, in lower case.
List<std::string> Misspellings(const std::map<std::string, std::string>& files, Dictionary& dictionary,
                               std::set<std::string>* used = nullptr) {
    List<std::string> found;
    for (const auto& [path, content] : files) {
        const bool code = path.ends_with(".cpp") || path.ends_with(".h");
        for (const Found& text : PlayerTexts(path, content)) {
            for (std::string word : Words(text.text, code)) {
                if (!dictionary.Knows(word))
                    found.push_back(fmt::format("{}: \"{}\" in \"{}\"", FromProject(path), word, text.text));
                std::ranges::transform(word, word.begin(), [](char c) { return std::tolower(c); });
                if (used) used->insert(word.substr(0, word.find('\'')));
            }
        }
    }
    return found;
}

TEST(Wording, EveryWordThatAPlayerReadsIsInTheDictionary) {
    Dictionary dictionary;
    EXPECT_EQ(Words("Tap <color=#A7282E>Tovira's</color> {0} gift!\\nteamId x2 ui/well"),
              (List<std::string>{"Tap", "Tovira's", "gift"}));

    // A misspelling in each kind of file is found, and nothing else there.
    const List<std::string> fixture = Misspellings(ReadFolder(TestFile("content/misspelt")), dictionary);
    for (const char* word : {"contnue", "endd", "thre", "nore", "coyns"}) {
        EXPECT_EQ(std::ranges::count_if(fixture, [&](const std::string& line) { return line.find(word) != line.npos; }),
                  1)
            << word << " among " << fmt::format("{}", fmt::join(fixture, "; "));
    }
    EXPECT_EQ(fixture.size(), 5u) << fmt::format("{}", fmt::join(fixture, "; "));

    const std::map<std::string, std::string> files = GameFiles();
    size_t texts = 0;
    for (const auto& [path, content] : files) texts += PlayerTexts(path, content).size();
    EXPECT_GT(texts, 1000u);
    std::set<std::string> used;
    for (const std::string& line : Misspellings(files, dictionary, &used)) {
        ADD_FAILURE() << line << ": mend the spelling, or list the word in OwnWords.txt if it is the game's own name";
    }
    for (std::string word : dictionary.Own()) {
        std::ranges::transform(word, word.begin(), [](char c) { return std::tolower(c); });
        EXPECT_TRUE(used.contains(word)) << "no text reads \"" << word << "\" any more: drop it from OwnWords.txt";
    }
}

/// A text as it reads: markup is dropped, and a line break is a blank.
std::string Plain(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<' && text.find('>', at) != text.npos) {
            at = text.find('>', at);
        } else if (text[at] == '\\') {
            ++at;
            plain += '\n';
        } else {
            plain += text[at];
        }
    }
    return plain;
}

/// The placeholders that stand for a number: "{}" and these names; "{0}" and "{:…}" do too, but not "{name}".
const std::set<std::string, std::less<>> kCountPlaceholders{"", "level", "n", "i", "count", "amount"};

/// Whether a token is a count: "5", "+3", "3,000", or a placeholder that stands for one: "{}", "{0}", "{level}".
bool IsCount(std::string_view token) {
    if (token.starts_with('{') && token.ends_with('}')) {
        const std::string_view inside = token.substr(1, token.size() - 2);
        return kCountPlaceholders.contains(inside) || std::isdigit(static_cast<unsigned char>(inside[0])) ||
               inside.starts_with(':');
    }
    if (token.starts_with('+')) token.remove_prefix(1);
    return !token.empty() && std::isdigit(static_cast<unsigned char>(token[0])) &&
           std::ranges::all_of(token, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ','; });
}

/// The blank-separated tokens of a plain text, each with whether punctuation or the end of its line closes it
/// ("levels!" is "levels").
struct Token {
    std::string text;
    bool closed = false;
};
List<Token> Tokens(std::string_view plain) {
    List<Token> tokens;
    for (const std::string& line : Split(plain, '\n')) {
        const size_t lineStart = tokens.size();
        for (const std::string& word : Split(Replace(line, "\t", " "), ' ')) {
            std::string_view text = word;
            const size_t end = text.find_last_not_of(".,!?;:)\"");
            const bool closed = end + 1 < text.size();
            text = text.substr(0, end + 1);
            if (!text.empty()) tokens.push_back({std::string(text), closed});
        }
        if (tokens.size() > lineStart) tokens.back().closed = true;
    }
    return tokens;
}

/// The word of a token in lower case, or "" when it is not a plain word (a number, a name in capitals, a letter).
std::string WordOf(const Token& token) {
    const std::string& text = token.text;
    if (text.size() < 2 || !std::ranges::all_of(text, [](char c) { return IsLetter(c) || c == '-'; })) return {};
    if (std::ranges::none_of(text, IsLower)) return {};
    std::string word = text;
    std::ranges::transform(word, word.begin(), [](char c) { return std::tolower(c); });
    return word;
}

/// Words whose plural the dictionary knows, but which, after a count, are no noun: "5 in a row".
const std::set<std::string, std::less<>> kNoNouns{"in", "more", "extra"};

/// The plurals that take no "s" or "es".
const std::map<std::string, std::string, std::less<>> kIrregularPlurals{{"life", "lives"}, {"leaf", "leaves"}};

std::string PluralOf(const std::string& word) {
    if (const auto irregular = kIrregularPlurals.find(word); irregular != kIrregularPlurals.end())
        return irregular->second;
    if (word.ends_with('s') || word.ends_with('x') || word.ends_with('z') || word.ends_with("ch") ||
        word.ends_with("sh")) {
        return word + "es";
    }
    if (word.ends_with('y') && std::string_view("aeiou").find(word[word.size() - 2]) == std::string_view::npos)
        return word.substr(0, word.size() - 1) + "ies";
    return word + "s";
}

/// Whether the word is the plural of a noun that the dictionary knows: "levels", "boxes", "candies", "lives".
bool IsPlural(const std::string& word, Dictionary& dictionary) {
    for (const auto& [one, many] : kIrregularPlurals) {
        if (word == many) return true;
    }
    List<std::string> singulars;
    if (word.ends_with("ies")) singulars.push_back(word.substr(0, word.size() - 3) + "y");
    if (word.ends_with("es")) singulars.push_back(word.substr(0, word.size() - 2));
    if (word.ends_with('s') && !word.ends_with("ss")) singulars.push_back(word.substr(0, word.size() - 1));
    return std::ranges::any_of(singulars, [&](const std::string& one) {
        return one.size() > 1 && PluralOf(one) == word && dictionary.Knows(one);
    });
}

/// Whether the word is a noun in the singular that has a plural: "windmill", not "levels", "free" or "of".
bool IsSingularNoun(const std::string& word, Dictionary& dictionary) {
    return !kNoNouns.contains(word) && !IsPlural(word, dictionary) && dictionary.Knows(PluralOf(word));
}

/// What reads wrong in a text although every word is spelt right, or "" when nothing does: a word twice in a row
/// ("the the"), two blanks inside, or a count whose noun disagrees with it ("1 Levels", "5 windmill", "{} windmill").
/// A count may stand before words that describe its noun: "10 free lives".
std::string Miswriting(std::string_view text, Dictionary& dictionary) {
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (const size_t blanks = text.find("  ", first); blanks != text.npos && blanks < last)
        return fmt::format("two blanks after \"{}\"", text.substr(first, blanks - first));

    const List<Token> tokens = Tokens(Plain(text));
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string word = WordOf(tokens[i]), next = WordOf(tokens[i + 1]);
        if (!word.empty() && !tokens[i].closed && word == next) return fmt::format("\"{}\" twice", tokens[i].text);
        if (tokens[i].closed || !IsCount(tokens[i].text) || next.empty()) continue;
        const bool one = tokens[i].text == "1" || tokens[i].text == "+1";
        const std::string after = tokens[i + 1].closed || i + 2 >= tokens.size() ? "" : WordOf(tokens[i + 2]);
        const bool nextPlural = IsPlural(next, dictionary), afterPlural = !after.empty() && IsPlural(after, dictionary);
        if (one && (nextPlural || afterPlural)) {
            return fmt::format("\"{} {}{}\"", tokens[i].text, tokens[i + 1].text,
                               nextPlural ? "" : " " + tokens[i + 2].text);
        }
        if (!one && IsSingularNoun(next, dictionary) && !afterPlural)
            return fmt::format("\"{} {}\"", tokens[i].text, tokens[i + 1].text);
    }
    return {};
}

/// The few texts that read right although the rules above fail them, and why.
const std::map<std::string, std::string, std::less<>> kWellWritten{
    {"{} Level {}", "an item's kind and its level, as in \"Coffee Level 3\""},
    {"1,000  36/60  2d 4h", "the widgets' page sets figures apart to show how each form looks"},
    {"<color=#26FF36>FPS:</color>{} ms  <color=#FFFF00>({} FPS)</color>", "a developer's overlay, in columns"},
};

/// Each player text of `files` that reads wrong, as `file: fault in "text"`.
List<std::string> Miswritings(const std::map<std::string, std::string>& files, Dictionary& dictionary) {
    List<std::string> found;
    for (const auto& [path, content] : files) {
        for (const Found& text : PlayerTexts(path, content)) {
            // A carriage return marks a line of a wire format, such as a reply's head, which no player reads.
            if (kWellWritten.contains(text.text) || text.text.find("\\r") != std::string::npos) continue;
            if (const std::string fault = Miswriting(text.text, dictionary); !fault.empty())
                found.push_back(fmt::format("{}: {} in \"{}\"", FromProject(path), fault, text.text));
        }
    }
    return found;
}

TEST(Wording, EveryTextReadsAsASentence) {
    Dictionary dictionary;
    // What each rule fails, and what it passes.
    const List<std::pair<std::string_view, std::string_view>> cases{
        {"Win the the level!", "\"the\" twice"},
        {"Tap <color=#FFF>to</color> to open", "\"to\" twice"},
        {"Are you sure   you want to kick out {}?", "two blanks after \"Are you sure\""},
        {"Win 1 Levels", "\"1 Levels\""},
        {"Pass levels to get next reward with <color=#F4F606FF>{0}</color> windmill!", "\"{0} windmill\""},
        {"+5 Move", "\"+5 Move\""},
        {"Collect {level} Box", "\"{level} Box\""},
        {"Claim 1 free lives", "\"1 free lives\""},
        {"Win 1 level and get 10 free lives!", ""},
        {"Collect 3,000 coins, 1 coin at a time", ""},
        {"Collect 3,000 coin", "\"3,000 coin\""},
        {"Make {0} light balls, 5 in a row, and 3 more candies.", ""},
        {"Each leaf counts 1, and each spare move 5.\\nWin the level to keep them!", ""},
        {"Quit? Quit now, and {name} bear keeps {} TNT", ""},
        {"  joined the team.", ""},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(Miswriting(text, dictionary), fault) << text;

    // A fault of each kind is found in the fixture's files, beside its misspellings, and nothing else there.
    const List<std::string> fixture = Miswritings(ReadFolder(TestFile("content/misspelt")), dictionary);
    EXPECT_EQ(fixture, (List<std::string>{
                           R"(tests/content/misspelt/Popup.xml: two blanks after "Tap" in "Tap  to open")",
                           R"(tests/content/misspelt/Sheet.csv: "the" twice in "Open the the chest")",
                           R"(tests/content/misspelt/Shown.h: "{} windmill" in "Collect {} windmill!")",
                           R"(tests/content/misspelt/Table.json: "1 Levels" in "Win 1 Levels")",
                       }));

    const std::map<std::string, std::string> files = GameFiles();
    for (const std::string& line : Miswritings(files, dictionary)) {
        ADD_FAILURE() << line << ": mend the text, or list it among the well-written with its reason";
    }
    for (const auto& [text, reason] : kWellWritten) {
        EXPECT_TRUE(
            std::ranges::any_of(files, [&](const auto& file) { return file.second.find(text) != std::string::npos; }))
            << "no file holds \"" << text << "\" any more: drop it from the well-written";
    }
}

}  // namespace
}  // namespace vireo
