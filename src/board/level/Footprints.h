#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/MapData.h"

// Which cells an object covers, and what its `specified` text says.

namespace vireo {

/// A rectangle's size in cells.
struct Footprint {
    int columns = 1;
    int rows = 1;
    bool operator==(const Footprint&) const = default;
};

Footprint FootprintOf(BigObstacleKind kind);

/// Shapes run from 1 to `kBarrierShapeCount`; any other has no cells.
Footprint BarrierFootprint(int shape);

/// The step that a direction stands for; (0, 0) for a number outside its enumeration.
CellPos StepOf(RulerDirection direction);
CellPos StepOf(CannonDirection direction);
CellPos StepOf(ArrowDirection direction);
CellPos StepOf(PipeHead direction);

/// The steps to the neighbours that a part of a bubble gun or macaroon path joins; none if it has no such shape.
std::vector<CellPos> PipeOpenings(PipePart part, int shape);

/// The rectangle's cells, row by row from its top-left one.
std::vector<CellPos> CellsOf(CellPos topLeft, Footprint size);

/// The cells that an entry of the list `layer` covers, its own first.
std::vector<CellPos> CellsOf(ObjectType layer, const ObjElement& entry);

/// The whole of `text` as a number of at most nine digits.
std::optional<int> ParseCount(std::string_view text);

/// The cell that the text "x:y" on a macaroon path's last arrow names.
std::optional<CellPos> ParseEndPoint(std::string_view text);

/// What a curtain window's description, such as "RED:12:3:2", says.
struct WindowSpec {
    Goal wants = Goal::Red;  ///< A colour or `Goal::Shell`.
    int count = 0;
    Footprint size;

    static std::optional<WindowSpec> Parse(std::string_view text);
    std::string Text() const;
};

}  // namespace vireo
