#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelDraft.h"
#include "levels/Things.h"

namespace vireo::levels {

/// One part of a legend entry: a thing with its settings, such as "cannon red up 12".
struct Item {
    const Thing* thing = nullptr;
    std::optional<int> number;
    std::optional<Goal> colour;  ///< A window may also want `Goal::Shell`.
    std::optional<CellPos> direction;
    std::string colourDigits;
    const Drop* drop = nullptr;
};

/// The items of a legend entry, which are joined by "+". Throws `Error`.
std::vector<Item> ParseItems(std::string_view text);

/// What `symbol` means in a level that does not define it; empty if nothing.
std::string_view StandardMeaning(char symbol);

/// The step that "left", "down", "right" or "up" stands for.
std::optional<CellPos> FindDirection(std::string_view word);
HandDirection HandFor(CellPos step);
CellPos StepOf(HandDirection direction);
std::string_view DirectionName(HandDirection direction);

std::vector<std::string_view> Words(std::string_view text);

}  // namespace vireo::levels
