// What a player reads has its spaces and line breaks: no two sentences or two words run together, in any text of the
// templates, the tables or the code.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

/// The English words that read as two of the texts' own words.
const std::set<std::string, std::less<>> kOneWords{
    "asking",   "bean",        "beat",   "belong",   "below",   "between", "bonus",  "breakfast", "cannot", "color",
    "colour",   "discover",    "editor", "everyone", "goat",    "goto",    "heads",  "init",      "inside", "into",
    "knockout", "leaderboard", "login",  "network",  "nowhere", "offline", "offset", "often",     "onto",   "outside",
    "popups",   "some",        "soon",   "today",    "update",  "weekend", "within", "without"};

/// Names that the game gives as they stand, although they read as two: a kind of reward.
const std::set<std::string, std::less<>> kAsGiven{"lightball"};

/// A text, and the file that it is in.
struct Found {
    std::string text;
    std::string path;
};

/// The quoted strings of C++ or JSON, with their escapes as written; comments, characters and raw strings are passed.
void QuotedStrings(const std::string& path, std::string_view code, List<Found>& texts) {
    for (size_t at = 0; at < code.size(); ++at) {
        if (code.substr(at, 2) == "//") {
            at = code.find('\n', at);
        } else if (code.substr(at, 2) == "/*") {
            at = code.find("*/", at) + 1;
        } else if (code[at] == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(code[at - 1])))) {
            at = code.find('\'', at + (code[at + 1] == '\\' ? 3 : 2));
        } else if (code.substr(at, 3) == "R\"(") {
            at = code.find(")\"", at);
        } else if (code[at] == '"') {
            size_t end = at + 1;
            while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
            texts.push_back({std::string(code.substr(at + 1, end - at - 1)), path});
            at = end;
        }
        if (at == code.npos) break;
    }
}

/// Every text of the game that holds more than one word.
List<Found> AllTexts() {
    std::map<std::string, std::string> files;
    for (const char* folder : {"../assets/templates", "../assets/tables", "../src"})
        files.merge(ReadFolder(TestFile(folder)));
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

/// The words of a text, in lower case: names of code, files and sprites are passed, and a name in camel case is its
/// words, so that "teamId" is "team" and "id".
List<std::string> Words(std::string_view text) {
    List<std::string> words;
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\\') ++end;
        std::string_view token = text.substr(at, end - at);
        at = end + 1;
        if (token.find_first_of("/_0123456789{}<>=#@:") != token.npos) continue;
        std::string word;
        for (size_t i = 0; i <= token.size(); ++i) {
            const bool breaks =
                i == token.size() || !IsLetter(token[i]) || (IsUpper(token[i]) && i > 0 && IsLower(token[i - 1]));
            if (breaks && !word.empty()) words.push_back(std::exchange(word, {}));
            if (i < token.size() && IsLetter(token[i])) word += static_cast<char>(std::tolower(token[i]));
        }
    }
    return words;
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

/// The two words that `word` reads as, when both are words of the texts; empty when there are none.
std::string AsTwoWords(const std::string& word, const std::set<std::string, std::less<>>& vocabulary) {
    for (size_t split = 2; split + 2 <= word.size(); ++split) {
        const std::string_view first = std::string_view(word).substr(0, split),
                               second = std::string_view(word).substr(split);
        if (vocabulary.contains(first) && vocabulary.contains(second)) return fmt::format("{} {}", first, second);
    }
    return {};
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

TEST(Wording, NoTwoWordsRunTogether) {
    const List<Found> texts = AllTexts();
    // Two-letter words are a closed set, where the texts' own would bring in pieces of names and of markup.
    std::set<std::string, std::less<>> vocabulary{"am", "an", "as", "at", "be", "by", "do", "go",
                                                  "he", "if", "in", "is", "it", "me", "my", "no",
                                                  "of", "on", "or", "so", "to", "up", "us", "we"};
    for (const Found& found : texts) {
        for (std::string& word : Words(found.text)) {
            if (word.size() > 2) vocabulary.insert(std::move(word));
        }
    }
    EXPECT_EQ(AsTwoWords("itat", vocabulary), "it at");
    for (const auto* words : {&kOneWords, &kAsGiven}) {
        for (const std::string& word : *words) {
            EXPECT_TRUE(vocabulary.contains(word) && !AsTwoWords(word, vocabulary).empty())
                << "\"" << word << "\" no longer reads as two words of the texts: drop it from the list";
        }
    }
    for (const Found& found : texts) {
        for (const std::string& word : Words(found.text)) {
            if (word.size() < 4 || kOneWords.contains(word) || kAsGiven.contains(word)) continue;
            EXPECT_EQ(AsTwoWords(word, vocabulary), "")
                << found.path << ": \"" << word << "\" in \"" << found.text
                << "\" reads as two words run together; if it is one English word, list it in kOneWords";
        }
    }
}

}  // namespace
}  // namespace vireo
