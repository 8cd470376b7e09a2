/*
 * Wears down, lays and counts what lies under the pieces. Floor tiles are kept in Floor_Arr and go
 * down through TakesGrass and LayFloor. The carpet takes two steps: SetGrassBg marks cells in
 * GrassBg_Arr, and DoGrass then counts them, using GrassSp_Arr to count a cell only once. Marks
 * set after DoGrass has run wait for its next call.
 */
#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"
#include "obstacles/MapGround.h"
#include "obstacles/Obstacle.h"
#include "obstacles/ObstacleFactory.h"

namespace vireo {
namespace {

/// Grass under these could never be reached.
bool NeverLeaves(const Obstacle& obstacle) {
    using enum ObstacleKind;
    return obstacle.Is(Toaster) || obstacle.Is(MagicHat) || obstacle.Is(CarrotPot) || obstacle.Is(FlowerBed);
}

}  // namespace

void AlgorithmDoObj::ClearFloor(int r, int c, int type) {
    const Ref<Floor> floor = Floor_Arr[r][c];
    // A cage or an obstacle on the cell shields the floor from the hit.
    if (!floor || Cage_Arr[r][c] || Obstacle_Arr[r][c] || !floor->MatchFloor(type)) return;
    floor->PlayHit(r, c);
    if (--floor->m_level > 0) return floor->SetLevel();
    // The goal is read while the floor still exists, and counted only after the tile has left the
    // grid.
    const Goal goal = floor->m_goal;
    floor->Destroy();
    Floor_Arr[r][c] = nullptr;
    if (goal != Goal::None) CountGoal(r, c, goal);
    ReleaseFlyTarget(r, c);
}

bool AlgorithmDoObj::TakesGrass(int r, int c) const {
    return CheckAvail(r, c) && IsPlayable(r, c) && !(Obstacle_Arr[r][c] && NeverLeaves(*Obstacle_Arr[r][c]));
}

void AlgorithmDoObj::CreateGrassItem(int r, int c) {
    if (!TakesGrass(r, c)) return;
    // The goal expects a tile from every throw, and this one adds none.
    if (Floor_Arr[r][c]) CountGoal(r, c, Goal::Grass);
    LayFloor(*gameControl, FloorKind::Grass, {r, c}, Floor::kFullGrass)->ShowGrass();
}

void AlgorithmDoObj::CreateGrassBg(int r, int c) {
    for (const auto [x, y] : CellsOf({r - 1, c + 1}, {4, 4})) {
        if (TakesGrass(x, y)) LayFloor(*gameControl, FloorKind::Grass, {x, y}, Floor::kFullGrass)->ShowGrass();
    }
}

void AlgorithmDoObj::CreatePinkGrassBg(int r, int c) {
    for (const auto [x, y] : CellsOf({r - 1, c + 1}, {3, 3})) {
        if (!TakesGrass(x, y)) continue;
        // This has to be read before LayFloor puts a tile there. Only a tile on bare ground plays
        // its appearance; one that replaces another does not.
        const bool isNew = !Floor_Arr[x][y];
        const Ref<Floor> floor = LayFloor(*gameControl, FloorKind::PinkGrass, {x, y}, 1);
        if (isNew) floor->ShowGrass();
    }
}

void AlgorithmDoObj::UpdateGrassBgTarget() {
    const auto tiles = [this](FloorKind kind) {
        int count = 0;
        // The condition adds 1 or 0, so a cell without a floor counts as nothing.
        for (const CellPos cell : Cells()) count += Floor_Arr[cell] && Floor_Arr[cell]->Is(kind);
        return count;
    };
    SetGoalCount(Goal::Grass, tiles(FloorKind::Grass));
    SetGoalCount(Goal::PinkGrass, tiles(FloorKind::PinkGrass));
}

void AlgorithmDoObj::SetGrassBg(int r, int c) {
    if (!CheckAvail(r, c) || !IsPlayable(r, c) || IsCovered(r, c) || Obstacle_Arr[r][c]) return;
    const Element* piece = PieceAt(r, c);
    // An empty cell takes the carpet as well; only a goal piece keeps it off.
    if (!piece || !piece->IsGoalPiece()) GrassBg_Arr[r][c] = true;
}

// Holds the column fixed and marks its cell in every row; SetGrassCol does the same with the row
// fixed.
void AlgorithmDoObj::SetGrassRow(int col) {
    for (int r = 0; r < Row_InMap; ++r) SetGrassBg(r, col);
}

void AlgorithmDoObj::SetGrassCol(int row) {
    for (int c = 0; c < Col_InMap; ++c) SetGrassBg(row, c);
}

void AlgorithmDoObj::DoGrass() {
    bool hasSpread = false;
    for (const auto [r, c] : Cells()) {
        if (!GrassBg_Arr[r][c]) continue;
        // A gap loses its mark so that the redraw, which reads GrassBg_Arr, leaves it out.
        if (CodeAt(r, c) == CellCode::Gap) GrassBg_Arr[r][c] = false;
        // A caged cell keeps its mark without being counted, so a later call can count it once the
        // cage is gone.
        if (!IsPlayable(r, c) || GrassSp_Arr[r][c] || Cage_Arr[r][c]) continue;
        GrassSp_Arr[r][c] = hasSpread = true;
        CountGoal(r, c, Goal::Carpet);
    }
    // The ground is redrawn once for the whole pass, and not at all if no new cell was counted.
    if (hasSpread) JihuoGrassBorad();
}

void AlgorithmDoObj::JihuoGrassBorad() {
    gameControl->m_grassGround->JihuoBorad(GrassBg_Arr);
}

}  // namespace vireo
