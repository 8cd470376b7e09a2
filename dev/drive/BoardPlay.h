#pragma once

#include "board/GameControl.h"
#include "drive/Driver.h"

// Playing a level through the driver: what its commands `level`, `swap`, `cell`, `settle` and `board` do.

namespace vireo {

/// From now on, and across launches, `map` is level `level`, and that level has no tutorial.
void ServeLevel(Driver& driver, int level, const MapData& map);
/// Makes `level` the player's current one, goes straight to its scene and runs until its opening is over, closing the
/// extra-moves offer by waiting. Launches the app, with no boot, unless it is running.
void EnterLevel(Driver& driver, int level);

/// A level's text form: 20 moves for three reds, which the first swap of `WinOnTheFirstMove` matches.
inline constexpr std::string_view kOneMoveWin =
    "moves 20;goals red:3;r r b y g b;g b r g y p;y g y b r g;b y p p g r;r g b y p y;g p r b y b";
/// The driver's lines that launch the game, go from the start screen to the map, play `level`, served as
/// `kOneMoveWin` and the player's current level, and win it with one swap, up to the level's decision.
std::string WinOnTheFirstMove(int level);

/// Throws outside a level.
GameControl& OpenBoard();
/// In screen pixels.
Vec2 ScreenPointOf(CellPos cell);
/// With the pointer, as a player would.
void SwipeCells(Driver& driver, CellPos from, CellPos to);
void TapCell(Driver& driver, CellPos cell);

/// The board waits for the player, or the level has been decided and nothing on the board moves.
bool IsBoardSettled();
void Settle(Driver& driver);

/// What is wrong with a board whose pieces have stopped moving, or "" when nothing is: a held counter, a piece that the
/// grid does not know or that is off its cell's centre, a leftover flag, a match.
std::string FindBoardFault();

/// The cells, top row first, in the symbols of docs/levels.md: "r y -\nb _ 1". Goal pieces are "G", obstacles other
/// than crates "O".
std::string DrawBoard();
/// "moves 12, goals red:20 crate:3", with goals by the names of the text form, and the count still wanted.
std::string DescribeProgress();

}  // namespace vireo
