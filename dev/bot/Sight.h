#pragma once

#include "board/level/MapData.h"

namespace vireo {
class GameControl;
}

namespace vireo::bot {

/// One cell as a player sees it, with what a hit on it is worth towards the open goals.
struct SeenCell {
    int colour = 0;  ///< of a plain piece that can be matched
    SpecialType special = SpecialType::No_Clear;
    bool canMove = false;       ///< holds a piece that can be swiped
    bool canBeEntered = false;  ///< a neighbour can be swiped into it
    bool carpeted = false;

    float groundWorth = 0;  ///< of a match on it, whatever the colour: its floor, its cage, its place
    float carpetWorth = 0;  ///< of carpeting it
    float blastWorth = 0;   ///< of a special piece's hit, all told
    Array<float, kColourCount + 1> neighbourWorth;  ///< of a match beside it, by colour
    /// Equal for the cells of one large obstacle, which one match or blast hits only once; otherwise 0.
    int body = 0;
};

/// The board as a player sees it: nothing of what will drop next.
struct Sight {
    Grid<SeenCell> cells;
    /// Of clearing one piece of that colour.
    Array<float, kColourCount + 1> colourWorth;

    explicit Sight(const GameControl& board);
    bool Contains(CellPos cell) const { return cells.Contains(cell.x, cell.y); }
    SeenCell& operator[](CellPos cell) { return cells[cell.x][cell.y]; }
    const SeenCell& operator[](CellPos cell) const { return cells[cell.x][cell.y]; }
};

}  // namespace vireo::bot
