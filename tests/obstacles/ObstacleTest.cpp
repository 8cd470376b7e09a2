/*
 * Deals hits and matches straight to cells through DoObj(), without taps, so a test controls
 * exactly what reaches an obstacle. The helpers that pass time let a hit settle before LevelAt or
 * CountPieces reads the result.
 */
#include "obstacles/ObstacleTest.h"

#include "core/base/EventManager.h"
#include "engine/base/Strings.h"
#include "levels/LevelText.h"
#include "rules/AlgorithmSwap.h"

namespace vireo {
namespace {

/// Before any offer or booster opens.
constexpr int kLevel = 5;

}  // namespace

void ObstacleTest::Open(std::string_view text) {
    ServeLevel(driver, kLevel, ParseLevelText(Replace(text, ";", "\n")));
    EnterLevel(driver, kLevel);
}

void ObstacleTest::Strike(CellPos cell, int times) {
    for (int i = 0; i < times; ++i) {
        // The pause follows each hit, so two hits of one call never land in the same frame.
        Hit(cell);
        Pass(0.4);
    }
}

void ObstacleTest::MatchAt(CellPos cell, PieceColour colour) {
    DoObj().DoMatch(cell.x, cell.y, Code(colour));
    Pass(0.4);
}

void ObstacleTest::PlayEmptyMove() {
    Trigger(Event::ResetStatus);
    AlgorithmSwap::Instance().RunEndOfMove();
    Pass(0.5);
}

int ObstacleTest::LevelAt(CellPos cell) {
    const GameControl& board = OpenBoard();
    // The obstacle comes first, so a piece in the same cell does not show through.
    if (board.Obstacle_Arr[cell]) return board.Obstacle_Arr[cell]->m_level;
    return board.Element_Arr[cell] ? board.Element_Arr[cell]->m_level : 0;
}

int ObstacleTest::CountPieces(BoxKind kind, int type) {
    return AlgorithmDown::Instance().GetElementCountByBroad(Code(kind), type);
}

}  // namespace vireo
