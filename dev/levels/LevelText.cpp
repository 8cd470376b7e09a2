/*
 * Turns the text form of levels into drafts and back. ParseDrafts cuts the text into lines for
 * ReadLine, which drops the comment, splits off the quoted text and picks a reader by the first
 * words; a line that is neither a statement nor a legend entry is a row of the picture. The
 * readers write to the last draft in the list, so the order of the lines decides which level they
 * belong to. They throw errors without a position, and ParseDrafts puts the origin and line number
 * in front. FormatDraft writes what these readers take, so the two sides have to change together.
 */
#include "levels/LevelText.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/Footprints.h"
#include "levels/Legend.h"

namespace vireo::levels {
namespace {

constexpr std::string_view kComment = "//";
constexpr char kLayerSeparator = '/';
// A name's index is its LevelDifficulty value, both in reading and in writing, so the order must
// follow the enum: "hard" is 1.
constexpr std::string_view kDifficultyNames[] = {"normal", "hard", "superhard"};
// Indexed by StepDraft::Kind in the same way, so it must keep that enum's order.
constexpr std::string_view kStepNames[] = {"tip", "swap", "tool", "target"};

/// A line's words up to its first quote, and the text between its quotes.
struct Line {
    std::vector<std::string_view> words;
    std::string_view quoted;

    explicit Line(std::string_view text) {
        // Only the first and last quotes count, so those in between stay in the text: "say "hi"
        // now" gives say "hi" now. A lone quote is found at the same place from both ends, which
        // tells it from a pair.
        const size_t open = text.find('"'), close = text.rfind('"');
        if (open != text.npos && open == close) throw Error("a quote is not closed");
        if (open != text.npos) quoted = text.substr(open + 1, close - open - 1);
        // Without a quote, open is npos and substr takes the whole text. Anything after the last
        // quote is ignored.
        words = Words(text.substr(0, open));
    }

    // The message names the first word, which exists because ReadLine turns back lines without
    // words before a reader runs.
    std::string_view Word(size_t index) const {
        if (index >= words.size()) throw Error("\"{}\" needs more words", words.front());
        return words[index];
    }
};

int Number(std::string_view word) {
    if (const auto number = ParseCount(word)) return *number;
    throw Error("\"{}\" is not a number", word);
}

/// Splits "name:12" or "3,4".
std::pair<std::string_view, std::optional<int>> SplitNumber(std::string_view word, char separator) {
    // Without the separator the whole word is the name and the number is absent. The callers
    // differ on that: a goal may go without a count, but a drop needs its weight and a cell its y.
    const size_t at = word.find(separator);
    if (at == word.npos) return {word, std::nullopt};
    return {word.substr(0, at), Number(word.substr(at + 1))};
}

void ReadHeading(const Line& line, LevelDraft& draft) {
    draft.number = Number(line.Word(1));
    draft.title = line.quoted;
    // A heading of just "level 12" leaves the difficulty as the draft already has it.
    if (line.words.size() == 2) return;
    const auto name = std::ranges::find(kDifficultyNames, line.Word(2));
    if (name == std::end(kDifficultyNames)) throw Error("a level is normal, hard or superhard");
    draft.difficulty = static_cast<LevelDifficulty>(name - kDifficultyNames);
}

void ReadMoves(const Line& line, LevelDraft& draft) {
    draft.moves = Number(line.Word(1));
}

void ReadColours(const Line& line, LevelDraft& draft) {
    draft.colours = line.Word(1);
    if (draft.colours.find_first_not_of(kColourLetters) != std::string::npos) {
        throw Error("the colours are the letters {}", kColourLetters);
    }
}

void ReadGoals(const Line& line, LevelDraft& draft) {
    // Word 0 is the keyword. Goals are appended, so a second such line adds to the first.
    for (const std::string_view word : std::span(line.words).subspan(1)) {
        const auto [name, count] = SplitNumber(word, ':');
        const auto goal = FindGoal(name);
        if (!goal) throw Error("unknown goal \"{}\"", name);
        draft.goals.push_back({*goal, count});
    }
}

void ReadDrops(const Line& line, LevelDraft& draft) {
    for (const std::string_view word : std::span(line.words).subspan(1)) {
        const auto [name, weight] = SplitNumber(word, ':');
        if (!weight) throw Error("\"{}\" needs a weight", name);
        draft.drops.push_back({std::string(name), *weight});
    }
}

void ReadStep(const Line& line, LevelDraft& draft) {
    using enum StepDraft::Kind;
    StepDraft& step = draft.steps.emplace_back();
    // The search always succeeds: only the four step keywords of kStatements lead here, and each
    // is in kStepNames.
    step.kind = static_cast<StepDraft::Kind>(std::ranges::find(kStepNames, line.Word(0)) - kStepNames);
    step.text = line.quoted;
    // The first word not yet used, since the kinds take different numbers of words. In "swap 3,4
    // left crate" the cell is word 1, the direction word 2 and the lit part word 3; in "tip crate"
    // the lit part is word 1.
    size_t next = 1;
    if (step.kind == Swap || step.kind == Target) {
        const auto [x, y] = SplitNumber(line.Word(next++), ',');
        if (!y) throw Error("a cell is written x,y");
        step.cell = {Number(x), *y};
    }
    if (step.kind == Swap) {
        const auto direction = FindDirection(line.Word(next++));
        if (!direction) throw Error("a swap goes left, down, right or up");
        step.direction = HandFor(*direction);
    }
    if (next < line.words.size()) step.lit = line.Word(next);
}

struct Statement {
    std::string_view keyword;
    void (*read)(const Line&, LevelDraft&);
};
constexpr Statement kStatements[] = {
    {"level", ReadHeading}, {"moves", ReadMoves}, {"colours", ReadColours}, {"goals", ReadGoals}, {"drops", ReadDrops},
    {"tip", ReadStep},      {"swap", ReadStep},   {"tool", ReadStep},       {"target", ReadStep},
};

void ReadLegendEntry(const Line& line, LevelDraft& draft) {
    if (line.Word(0).size() != 1) throw Error("a symbol is one character");
    std::string meaning;
    // Skips the symbol and the equals sign, and joins the rest with single spaces, however the
    // source spaced them.
    for (const std::string_view word : std::span(line.words).subspan(2)) {
        meaning.append(meaning.empty() ? "" : " ").append(word);
    }
    ParseItems(meaning);  // Now, so that a mistake is reported with its line.
    if (!draft.legend.emplace(line.Word(0).front(), meaning).second) throw Error("the symbol is defined twice");
}

void ReadRow(const Line& line, LevelDraft& draft) {
    // One string for each layer, the first of them open from the start. Spaces mean nothing, as
    // each word is taken symbol by symbol: "r r / . ." and "rr/.." both give "rr" and "..".
    std::vector<std::string> rows(1);
    for (const std::string_view word : line.words) {
        for (const char symbol : word) {
            if (symbol == kLayerSeparator) {
                rows.emplace_back();
            } else {
                rows.back() += symbol;
            }
        }
    }
    // The first row of a draft fixes how many layers all its later rows must have.
    if (draft.layers.empty()) draft.layers.resize(rows.size());
    if (rows.size() != draft.layers.size()) throw Error("every row needs the same number of layers");
    for (size_t i = 0; i < rows.size(); ++i) {
        // Added before the check, so that the front layer has a row by the time its width is asked
        // for, even on the draft's first row.
        draft.layers[i].rows.push_back(rows[i]);
        if (std::ssize(rows[i]) != draft.layers.front().Width()) throw Error("the rows differ in length");
    }
}

void ReadLine(std::string_view text, std::vector<LevelDraft>& drafts) {
    // The comment is cut before quotes are looked for, so "//" ends the line even inside a quoted
    // text.
    const Line line(text.substr(0, text.find(kComment)));
    if (line.words.empty()) return;
    // Lines before any heading go to a draft of their own, which is what lets a picture alone be a
    // level.
    if (drafts.empty() || line.Word(0) == "level") drafts.emplace_back();
    // Keywords are tried first, then the equals sign, and what is left must be a row. A row that
    // starts with a word such as "tip" would therefore be read as a statement.
    const auto statement = std::ranges::find(kStatements, line.Word(0), &Statement::keyword);
    if (statement != std::end(kStatements)) return statement->read(line, drafts.back());
    if (line.words.size() > 1 && line.Word(1) == "=") return ReadLegendEntry(line, drafts.back());
    ReadRow(line, drafts.back());
}

std::string FormatStep(const StepDraft& step) {
    using enum StepDraft::Kind;
    std::string text(kStepNames[Code(step.kind)]);
    if (step.kind == Swap || step.kind == Target) text += fmt::format(" {},{}", step.cell.x, step.cell.y);
    if (step.kind == Swap) text += fmt::format(" {}", DirectionName(step.direction));
    if (!step.lit.empty()) text += " " + step.lit;
    // The quoted text comes last because Line takes no words after a quote. The words before it
    // keep the order in which ReadStep uses them.
    return fmt::format("{} \"{}\"\n", text, step.text);
}

std::string FormatPictures(const std::vector<Picture>& layers) {
    std::string text;
    // The front layer's height serves for all of them, which holds for parsed drafts because
    // ReadRow adds one row to every layer at a time.
    for (int row = 0; !layers.empty() && row < layers.front().Height(); ++row) {
        for (const Picture& layer : layers) {
            // Comparing addresses finds the front layer, which gets an indent where the others get
            // a separator.
            text += &layer == &layers.front() ? "   " : "  / ";
            for (const char symbol : layer.rows[row]) text += {' ', symbol};
        }
        text += '\n';
    }
    return text;
}

}  // namespace

std::vector<LevelDraft> ParseDrafts(std::string_view text, std::string_view origin) {
    std::vector<LevelDraft> drafts;
    for (int number = 1; !text.empty(); ++number) {
        // The length of the line with its newline. For "ab\ncd" this is 3, then 2 for the last
        // line, where find gives npos and the minimum falls back on the size. The loop's condition
        // keeps size() - 1 from wrapping round.
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        try {
            ReadLine(text.substr(0, text.find('\n')), drafts);
        } catch (const Error& error) {
            throw Error("{}:{}: {}", origin, number, error.what());
        }
        text.remove_prefix(end);
    }
    return drafts;
}

std::string FormatDraft(const LevelDraft& draft) {
    std::string text = fmt::format("level {}", draft.number);
    if (draft.difficulty != LevelDifficulty::Normal)
        text += fmt::format(" {}", kDifficultyNames[Code(draft.difficulty)]);
    if (!draft.title.empty()) text += fmt::format(" \"{}\"", draft.title);
    if (draft.moves) text += fmt::format("\nmoves {}", *draft.moves);
    // The goals keyword is written even if there are none, and then reads back as an empty list.
    text += fmt::format("\ncolours {}\ngoals", draft.colours);
    for (const auto& [goal, count] : draft.goals) {
        text += count ? fmt::format(" {}:{}", GoalName(goal), *count) : fmt::format(" {}", GoalName(goal));
    }
    if (!draft.drops.empty()) text += "\ndrops";
    for (const auto& [name, weight] : draft.drops) text += fmt::format(" {}:{}", name, weight);
    text += '\n';
    for (const auto& [symbol, meaning] : draft.legend) text += fmt::format("{} = {}\n", symbol, meaning);
    for (const StepDraft& step : draft.steps) text += FormatStep(step);
    return text + FormatPictures(draft.layers);
}

}  // namespace vireo::levels

namespace vireo {

MapData ParseLevelText(std::string_view text) {
    constexpr int kOutOfReach = 9999;
    auto drafts = levels::ParseDrafts(text, "level text");
    // An empty text gives no drafts and fails here too, so front() below has one to return.
    if (drafts.size() != 1) throw Error("the text must hold exactly one level");
    if (drafts.front().goals.empty()) drafts.front().goals.push_back({Goal::Red, kOutOfReach});
    return levels::BuildMap(drafts.front());
}

}  // namespace vireo
