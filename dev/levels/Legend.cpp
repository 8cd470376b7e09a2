/*
 * Reads the small language in which a level draft names its things, and holds the meanings of the
 * standard symbols. ParseItems splits a text into words, looks up each thing by name, hands the
 * words after it to ApplySetting, and checks at the end that no needed setting is missing. The
 * direction functions all search one table through WayWith, each by a different column. Unknown
 * symbols and directions come back as empty values, while an item that cannot be read throws an
 * Error.
 */
#include "levels/Legend.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/level/Footprints.h"

namespace vireo::levels {
namespace {

struct Meaning {
    char symbol;
    std::string_view items;
};
constexpr Meaning kStandardLegend[] = {
    {'r', "red"},       {'y', "yellow"},       {'b', "blue"},    {'g', "green"},     {'p', "pink"},
    {'-', "rowrocket"}, {'|', "columnrocket"}, {'*', "tnt"},     {'@', "lightball"}, {'+', "propeller"},
    {'1', "crate 1"},   {'2', "crate 2"},      {'3', "crate 3"}, {',', "grass 1"},   {';', "grass 2"},
    {'_', "empty"},     {'$', "coin"},         {'v', "exit"},
};

struct Way {
    std::string_view name;
    CellPos step;
    HandDirection hand;
};
constexpr Way kWays[] = {{"left", kStepLeft, HandDirection::Left},
                         {"down", kStepDown, HandDirection::Down},
                         {"right", kStepRight, HandDirection::Right},
                         {"up", kStepUp, HandDirection::Up}};

// `member` chooses the column to search. Without a match the result has an empty name, a zero step
// and no hand, which the callers pass on or test for.
template <class Value>
Way WayWith(Value Way::*member, Value value) {
    const auto found = std::ranges::find(kWays, value, member);
    return found == std::end(kWays) ? Way{"", {}, HandDirection::None} : *found;
}

/// False if the item's thing has no setting that `word` could be.
bool ApplySetting(Item& item, std::string_view word) {
    const Thing& thing = *item.thing;
    // Numbers are tried first for every form, so a spawner can take a count as well as a drop.
    if (const auto number = ParseCount(word)) {
        item.number = number;
        return thing.Has(kLevelled) || thing.Has(kCounted);
    }
    // For a spawner, every word that is not a number must be a drop's name.
    if (thing.form == Form::Spawner) return (item.drop = FindDrop(word)) != nullptr;
    if (const auto direction = FindDirection(word)) {
        item.direction = direction;
        return thing.Has(kDirected);
    }
    if (const auto goal = FindGoal(word); goal && thing.Has(kColoured)) {
        item.colour = goal;
        // Being a goal is not enough: it must be a colour, or the shell if the thing is a window.
        return IsColour(*goal) || (goal == Goal::Shell && thing.form == Form::Window);
    }
    if (!thing.Has(kColourList) || word.find_first_not_of(kColourLetters) != word.npos) return false;
    // The third letter of kColourLetters becomes '3'. Further words add to the digits already
    // there.
    for (const char letter : word) item.colourDigits += static_cast<char>('1' + kColourLetters.find(letter));
    return true;
}

// Runs once all words are read, because settings may come in any order.
void RequireSettings(const Item& item) {
    const Thing& thing = *item.thing;
    const auto require = [&](bool holds, std::string_view what) {
        if (!holds) throw Error("{} needs {}", thing.name, what);
    };
    require(item.colour || !thing.Has(kColoured), "a colour");
    require(item.direction || !thing.Has(kDirected), "a direction");
    require(item.drop || thing.form != Form::Spawner, "something to drop");
    require(item.number || !thing.Has(kCounted) || thing.form == Form::Cell || item.drop, "a count");
}

}  // namespace

// In "crate 2 + grass 1", "crate" starts an item, "2" sets its number, and "+" makes the next word
// a name again.
std::vector<Item> ParseItems(std::string_view text) {
    std::vector<Item> items;
    bool expectsName = true;
    for (const std::string_view word : Words(text)) {
        if (expectsName) {
            items.emplace_back().thing = FindThing(word);
            if (!items.back().thing) throw Error("unknown thing \"{}\"", word);
        } else if (word != "+" && !ApplySetting(items.back(), word)) {
            throw Error("{} does not take \"{}\"", items.back().thing->name, word);
        }
        expectsName = word == "+";
    }
    // Catches both an empty text and one that ends in "+".
    if (expectsName) throw Error("a thing's name is missing");
    std::ranges::for_each(items, RequireSettings);
    return items;
}

std::string_view StandardMeaning(char symbol) {
    const auto found = std::ranges::find(kStandardLegend, symbol, &Meaning::symbol);
    return found == std::end(kStandardLegend) ? "" : found->items;
}

std::optional<CellPos> FindDirection(std::string_view word) {
    const Way way = WayWith(&Way::name, word);
    return way.name.empty() ? std::nullopt : std::optional(way.step);
}

HandDirection HandFor(CellPos step) {
    return WayWith(&Way::step, step).hand;
}

CellPos StepOf(HandDirection direction) {
    return WayWith(&Way::hand, direction).step;
}

std::string_view DirectionName(HandDirection direction) {
    return WayWith(&Way::hand, direction).name;
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        // For the last word this may be npos: substr then stops at the end of the text, and the
        // next search finds nothing and ends the loop.
        const size_t end = text.find_first_of(kBlanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

}  // namespace vireo::levels
