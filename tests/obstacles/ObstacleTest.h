#pragma once

#include "drive/BoardPlay.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Obstacle.h"
#include "support/EngineTest.h"

namespace vireo {

/// Plays a board drawn as text, with `;` between its lines, and deals hits straight to its cells.
class ObstacleTest : public GameTest {
protected:
    /// Ends the level before, if there is one.
    void Open(std::string_view text);

    /// A special hit, and the same followed by time for everything to settle.
    static void Hit(CellPos cell, int explosion = 0) { DoObj().ClearItem(cell.x, cell.y, kSpecialHit, 0, explosion); }
    void Strike(CellPos cell, int times = 1);
    /// The neighbour hits of a match on `cell`, which keeps what it holds.
    void MatchAt(CellPos cell, PieceColour colour);
    /// The events at the start and at the end of a move.
    void PlayEmptyMove();

    static Obstacle& ObstacleAt(CellPos cell) { return *OpenBoard().Obstacle_Arr[cell]; }
    /// Of the obstacle or else the piece; 0 when there is neither.
    static int LevelAt(CellPos cell);
    static int Remaining(Goal goal) { return AlgorithmDown::Instance().GetCountByTarget(goal); }
    static int CountPieces(BoxKind kind, int type);
};

}  // namespace vireo
