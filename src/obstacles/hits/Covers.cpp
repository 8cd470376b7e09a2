/*
 * Removes and lays what covers a cell: jam, roof and cages. Jam and roof are flags in JamBg_Arr
 * and Roof_Arr, and their pictures are rebuilt from those grids, so a flag has to change before
 * the redraw. Once jam or a cage is gone, the piece beneath is woken after a short delay.
 */
#include "obstacles/BoardAccess.h"
#include "obstacles/MapGround.h"
#include "obstacles/Obstacle.h"
#include "obstacles/layers/Cage.h"
#include "obstacles/layers/RoofItem.h"

namespace vireo {
namespace {

constexpr float kJamReleaseDelay = 0.4f;
constexpr float kCageReleaseDelay = 0.3f;

}  // namespace

void AlgorithmDoObj::ClearJamBg(int r, int c) {
    if (!JamBg_Arr[r][c]) return;
    JamBg_Arr[r][c] = false;
    CountGoal(r, c, Goal::Jam);
    Effects().JamBgAction(r, c);
    JihuoBorad();

    // What lay under it may now match, or leave by an exit.
    const Ref<Element> piece = Element_Arr[r][c];
    if (piece && piece->IsIdleStatus() && (piece->IsPlain() || piece->Is(BoxKind::Chick))) {
        Later(kJamReleaseDelay, [this, r, c, piece] {
            // During the delay the piece may have been destroyed, moved or set going by something
            // else. Only the same piece, still idle in the same cell, is woken.
            if (!piece || Element_Arr[r][c] != piece || !piece->IsIdleStatus()) return;
            // A chick falls rather than matches, because the end of a fall leads to DoDuck, which
            // turned it away while the jam was there.
            piece->SetCurState(piece->IsPlain() ? FSMElementState::Match : FSMElementState::Falling);
        });
    }
    ReleaseFlyTarget(r, c);
}

bool AlgorithmDoObj::TakesJam(int r, int c) const {
    if (!CheckAvail(r, c) || !IsPlayable(r, c)) return false;
    const Ref<Obstacle>& obstacle = Obstacle_Arr[r][c];
    return !obstacle || obstacle->Is(ObstacleKind::Crate) || obstacle->Is(ObstacleKind::Stone);
}

void AlgorithmDoObj::CreateJamBg(int r, int c) {
    for (const auto [x, y] : CellsOf({r - 1, c + 1}, {3, 3})) {
        // The block may reach over the edge of the board; TakesJam drops those cells, along with
        // unplayable ones and obstacles other than crates and stones.
        if (TakesJam(x, y)) JamBg_Arr[x][y] = true;
    }
    JihuoBorad();
}

void AlgorithmDoObj::JihuoBorad() {
    gameControl->m_jamGround->JihuoBorad(JamBg_Arr);
}

void AlgorithmDoObj::UpdateJamBgTarget() {
    int count = 0;
    for (const CellPos cell : Cells()) count += JamBg_Arr[cell];
    SetGoalCount(Goal::Jam, count);
}

void AlgorithmDoObj::ClearRoofItem(int r, int c) {
    if (!Roof_Arr[r][c]) return;
    Roof_Arr[r][c] = false;
    CountGoal(r, c, Goal::Roof);
    Effects().RoofAction(r, c);
    std::exchange(gameControl->m_roofObjs[r][c], nullptr)->Destroy();
    // The neighbours rebuild themselves from Roof_Arr, so this has to follow the clearing of the
    // flag above.
    for (const CellPos step : kSteps) ResetRoofItem(r + step.x, c + step.y);
}

void AlgorithmDoObj::ResetRoofItem(int r, int c) {
    if (!CheckAvail(r, c) || !Roof_Arr[r][c]) return;
    gameControl->m_roofObjs[r][c]->GetComponent<RoofItem>()->Init(Roof_Arr, {r, c});
}

void AlgorithmDoObj::ClearCage(int r, int c) {
    const Ref<Cage> cage = Cage_Arr[r][c];
    if (!cage) return;
    AudioManger::PlaySound("match_grass");
    Effects().CageAction(r, c);
    // A cage at level 2 drops to 1 and stays with a new look; at level 1 it drops to 0 and is
    // removed below.
    if (--cage->m_level > 0) return cage->DoCage();

    cage->Destroy();
    Cage_Arr[r][c] = nullptr;
    if (!Element_Arr[r][c]) return;
    Later(kCageReleaseDelay, [this, r, c] {
        // The piece is looked up again after the delay, since the cell may hold another one by
        // then, or none.
        if (Element* piece = PieceAt(r, c)) piece->SetCurState(FSMElementState::Falling);
    });
}

}  // namespace vireo
