/*
 * Turns the numbers and text of a level entry into cells, steps and parsed values. `CellsOf`
 * chooses by layer between a line of ruler cells, a pair, a rectangle sized by the footprint
 * functions, and the entry's cell alone. Directions go through `Nth`, so a number out of range
 * gives no step. The parsers accept the whole text or return nothing, and no state is kept between
 * calls.
 */
#include "board/level/Footprints.h"

#include <algorithm>
#include <array>

namespace vireo {
namespace {

struct WindowWord {
    std::string_view word;
    Goal wants;
};
constexpr WindowWord kWindowWords[] = {{"RED", Goal::Red},     {"YLW", Goal::Yellow}, {"BLUE", Goal::Blue},
                                       {"GREEN", Goal::Green}, {"PINK", Goal::Pink},  {"bottle", Goal::Shell}};

// Codes count from 1: 2 gives `steps[1]`, while 0 and 5 give (0, 0).
CellPos Nth(int code, const std::array<CellPos, 4>& steps) {
    return code >= 1 && code <= 4 ? steps[code - 1] : CellPos{};
}

// The parts are views into `text` and must not outlive its characters. There is one more part than
// there are colons, so "3:" gives "3" and an empty part, which `ParseCount` then refuses.
std::vector<std::string_view> SplitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t colon; (colon = text.find(':')) != text.npos; text.remove_prefix(colon + 1)) {
        parts.push_back(text.substr(0, colon));
    }
    parts.push_back(text);
    return parts;
}

std::vector<CellPos> RulerCells(const ObjElement& ruler) {
    // No longer than leaves any board, whatever the file says.
    const int length = std::clamp(ParseCount(ruler.specified).value_or(1), 1, kMaxBoardHeight + 1);
    // Text that is no count gives length 1, and so does "0". With "3" and a step to the right, the
    // ruler covers its own cell and the two to its right.
    const CellPos step = StepOf(static_cast<RulerDirection>(ruler.type));
    std::vector<CellPos> cells{ruler.Pos()};
    while (std::ssize(cells) < length) cells.push_back(cells.back() + step);
    return cells;
}

std::vector<CellPos> ObstacleCells(const ObjElement& entry) {
    const CellPos at = entry.Pos();
    switch (static_cast<ObstacleKind>(entry.kind)) {
        case ObstacleKind::Ruler:
        case ObstacleKind::SteelRuler: return RulerCells(entry);
        case ObstacleKind::Cannon: return {at, at + StepOf(static_cast<CannonDirection>(entry.level))};
        case ObstacleKind::TwoCellBox:
            return {at, at + (entry.level == Code(PipeAxis::Horizontal) ? kStepRight : kStepDown)};
        default: return {at};
    }
}

}  // namespace

Footprint FootprintOf(BigObstacleKind kind) {
    switch (kind) {
        case BigObstacleKind::Lamp:
        case BigObstacleKind::FlowerFruit: return {3, 3};
        case BigObstacleKind::Alien: return {3, 2};
        case BigObstacleKind::EnergyBuilding: return {2, 3};
        default: return {2, 2};
    }
}

Footprint BarrierFootprint(int shape) {
    constexpr Footprint kShapes[kBarrierShapeCount] = {{1, 2}, {1, 3}, {1, 5}, {2, 1}, {3, 1}, {4, 2}};
    return shape >= 1 && shape <= kBarrierShapeCount ? kShapes[shape - 1] : Footprint{0, 0};
}

// Each enumeration numbers its directions in its own order: 1 is left for a ruler, up for a
// cannon, and down for an arrow or a pipe head. A number from one must not be read as another's.
CellPos StepOf(RulerDirection direction) {
    return Nth(Code(direction), {kStepLeft, kStepRight, kStepUp, kStepDown});
}

CellPos StepOf(CannonDirection direction) {
    return Nth(Code(direction), {kStepUp, kStepDown, kStepLeft, kStepRight});
}

CellPos StepOf(ArrowDirection direction) {
    return Nth(Code(direction), {kStepDown, kStepUp, kStepLeft, kStepRight});
}

CellPos StepOf(PipeHead direction) {
    return Nth(Code(direction), {kStepDown, kStepUp, kStepRight, kStepLeft});
}

std::vector<CellPos> PipeOpenings(PipePart part, int shape) {
    if (shape < 1 || shape > 4) return {};
    switch (part) {
        case PipePart::Head: return {StepOf(static_cast<PipeHead>(shape))};
        case PipePart::Body:
            if (shape == Code(PipeAxis::Horizontal)) return {kStepLeft, kStepRight};
            if (shape == Code(PipeAxis::Vertical)) return {kStepUp, kStepDown};
            return {};
        case PipePart::Corner:
            // The two lists are read together: shape 1 joins up and right, 2 up and left, 3 down
            // and right, 4 down and left.
            return {Nth(shape, {kStepUp, kStepUp, kStepDown, kStepDown}),
                    Nth(shape, {kStepRight, kStepLeft, kStepRight, kStepLeft})};
        default: return {};
    }
}

std::vector<CellPos> CellsOf(CellPos topLeft, Footprint size) {
    std::vector<CellPos> cells;
    for (int row = 0; row < size.rows; ++row) {
        // Rows run downwards while y runs upwards, hence the minus: 2 x 2 from (4, 7) gives (4,
        // 7), (5, 7), (4, 6), (5, 6).
        for (int column = 0; column < size.columns; ++column) cells.push_back(topLeft + CellPos{column, -row});
    }
    return cells;
}

std::vector<CellPos> CellsOf(ObjectType layer, const ObjElement& entry) {
    if (layer == ObjectType::OBSTACLE) return ObstacleCells(entry);
    if (layer == ObjectType::BIGOBSTACLE) {
        return CellsOf(entry.Pos(), FootprintOf(static_cast<BigObstacleKind>(entry.kind)));
    }
    if (layer == ObjectType::RUBBER && entry.Is(RubberKind::Barrier)) {
        return CellsOf(entry.Pos(), BarrierFootprint(entry.level));
    }
    return {entry.Pos()};
}

std::optional<int> ParseCount(std::string_view text) {
    // Nine digits stay below the limit of a 32-bit int, so `stoi` cannot overflow. A sign or a
    // space is refused as well.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    return std::stoi(std::string(text));
}

std::optional<CellPos> ParseEndPoint(std::string_view text) {
    const auto parts = SplitAtColons(text);
    if (parts.size() != 2) return std::nullopt;
    const auto x = ParseCount(parts[0]), y = ParseCount(parts[1]);
    if (!x || !y) return std::nullopt;
    return CellPos{*x, *y};
}

std::optional<WindowSpec> WindowSpec::Parse(std::string_view text) {
    const auto parts = SplitAtColons(text);
    if (parts.size() != 4) return std::nullopt;
    const auto word = std::ranges::find(kWindowWords, parts[0], &WindowWord::word);
    const auto count = ParseCount(parts[1]), columns = ParseCount(parts[2]), rows = ParseCount(parts[3]);
    if (word == std::end(kWindowWords) || !count || !columns || !rows) return std::nullopt;
    // "RED:12:3:2" gives red, a count of 12, 3 columns and 2 rows.
    return WindowSpec{word->wants, *count, {*columns, *rows}};
}

// Writes the fields in the order in which `Parse` reads them, so a change to one needs the other.
std::string WindowSpec::Text() const {
    const auto word = std::ranges::find(kWindowWords, wants, &WindowWord::wants);
    std::string text(word == std::end(kWindowWords) ? "" : word->word);
    for (const int number : {count, size.columns, size.rows}) text += ":" + std::to_string(number);
    return text;
}

}  // namespace vireo
