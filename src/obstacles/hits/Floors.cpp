#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"
#include "obstacles/MapGround.h"
#include "obstacles/Obstacle.h"

namespace vireo {
namespace {

struct FloorRule {
    FloorType type;
    Goal goal;
    void (AlgorithmAction::*effect)(int r, int c);
};
constexpr FloorRule kFloorRules[] = {
    {FloorType::Grass, Goal::Grass, &AlgorithmAction::GrassAction4},
    {FloorType::PinkGrass, Goal::PinkGrass, &AlgorithmAction::GrassPurpleAction},
    {FloorType::LFloor, Goal::LFloor, &AlgorithmAction::LfloorAction2},
    {FloorType::Mud, Goal::Mud, &AlgorithmAction::NituAction},
};

/// Grass under these could never be reached.
bool NeverLeaves(const Obstacle& obstacle) {
    using enum ObstacleKind;
    return obstacle.Is(Toaster) || obstacle.Is(MagicHat) || obstacle.Is(CarrotPot) || obstacle.Is(FlowerBed);
}

}  // namespace

void AlgorithmDoObj::ClearFloor(int r, int c, int type) {
    const Ref<Floor> floor = Floor_Arr[r][c];
    if (!floor || Cage_Arr[r][c] || Obstacle_Arr[r][c]) return;
    const bool isBolted = floor->m_type == FloorType::LFloor && floor->m_level == Floor::kFullLevel;
    if (isBolted && type != kSpecialHit) return;

    const FloorRule& rule = *std::ranges::find(kFloorRules, floor->m_type, &FloorRule::type);
    (Effects().*rule.effect)(r, c);
    if (--floor->m_level > 0) return floor->SetLevel();
    floor->Destroy();
    Floor_Arr[r][c] = nullptr;
    CountGoal(r, c, rule.goal);
    ReleaseFlyTarget(r, c);
}

bool AlgorithmDoObj::TakesGrass(int r, int c) const {
    return CheckAvail(r, c) && IsPlayable(r, c) && !(Obstacle_Arr[r][c] && NeverLeaves(*Obstacle_Arr[r][c]));
}

/// The cell's tile, which is made if there is none.
Ref<Floor> AlgorithmDoObj::FloorToRenew(int r, int c) {
    Ref<Floor>& floor = Floor_Arr[r][c];
    if (floor) return floor;
    floor = Instantiate<Floor>(Floor::kTemplate, gameControl->m_floorRoot);
    floor->SetLocalPosition(GetPoint(r, c));
    floor->SetAsFirstSibling();
    return floor;
}

void AlgorithmDoObj::CreateGrassItem(int r, int c) {
    if (!TakesGrass(r, c)) return;
    // The goal expects a tile from every throw, and this one adds none.
    if (Floor_Arr[r][c]) CountGoal(r, c, Goal::Grass);
    const Ref<Floor> floor = FloorToRenew(r, c);
    floor->InitGrass(Floor::kFullLevel);
    floor->ShowGrass();
}

void AlgorithmDoObj::CreateGrassBg(int r, int c) {
    for (const auto [x, y] : CellsOf({r - 1, c + 1}, {4, 4})) {
        if (!TakesGrass(x, y)) continue;
        const Ref<Floor> floor = FloorToRenew(x, y);
        floor->InitGrass(Floor::kFullLevel);
        floor->ShowGrass();
    }
}

void AlgorithmDoObj::CreatePinkGrassBg(int r, int c) {
    for (const auto [x, y] : CellsOf({r - 1, c + 1}, {3, 3})) {
        if (!TakesGrass(x, y)) continue;
        const bool isNew = !Floor_Arr[x][y];
        const Ref<Floor> floor = FloorToRenew(x, y);
        floor->InitPinkGrass();
        if (isNew) floor->ShowGrass();
    }
}

void AlgorithmDoObj::UpdateGrassBgTarget() {
    const auto tiles = [this](FloorType type) {
        int count = 0;
        for (const CellPos cell : Cells()) count += Floor_Arr[cell] && Floor_Arr[cell]->m_type == type;
        return count;
    };
    SetGoalCount(Goal::Grass, tiles(FloorType::Grass));
    SetGoalCount(Goal::PinkGrass, tiles(FloorType::PinkGrass));
}

void AlgorithmDoObj::SetGrassBg(int r, int c) {
    if (!CheckAvail(r, c) || !IsPlayable(r, c) || IsCovered(r, c) || Obstacle_Arr[r][c]) return;
    const Element* piece = PieceAt(r, c);
    if (!piece || !piece->IsGoalPiece()) GrassBg_Arr[r][c] = true;
}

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
        if (CodeAt(r, c) == CellCode::Gap) GrassBg_Arr[r][c] = false;
        if (!IsPlayable(r, c) || GrassSp_Arr[r][c] || Cage_Arr[r][c]) continue;
        GrassSp_Arr[r][c] = hasSpread = true;
        CountGoal(r, c, Goal::Carpet);
    }
    if (hasSpread) JihuoGrassBorad();
}

void AlgorithmDoObj::JihuoGrassBorad() {
    gameControl->m_grassGround->JihuoBorad(GrassBg_Arr);
}

}  // namespace vireo
