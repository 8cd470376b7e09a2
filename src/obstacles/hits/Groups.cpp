// Obstacles whose cells open together: cupboards, ice boards, barriers and macaroon paths.

#include "obstacles/BoardAccess.h"
#include "obstacles/Obstacle.h"
#include "obstacles/layers/MacaroonBg.h"
#include "obstacles/layers/WeizhangObs.h"

namespace vireo {
namespace {

constexpr float kIceRippleStep = 0.02f;

void OpenCell(int r, int c) {
    // The code changes first, so that the refill finds the cell open.
    DoObj().ChessBoard_Arr[r][c] = Code(CellCode::Playable);
    Refill(r, c);
}

void ShrinkAway(const Ref<Object>& node) {
    Tween(node).Scale(0, 0.06f).ThenDestroy();
}

}  // namespace

void AlgorithmDoObj::ClearCupBroad(int type) {
    List<CellPos> cupboard;
    for (const auto [r, c] : Cells()) {
        if (gameControl->m_cupGrouds[r][c] != type) continue;
        // One obstacle left in the cupboard calls off the whole opening. Nothing has been touched
        // yet at this point, because the first pass only collects cells.
        if (Obstacle_Arr[r][c]) return;
        cupboard.push_back({r, c});
    }
    AudioManger::PlaySoundAndHit("obs_explode1");
    for (const auto [r, c] : cupboard) {
        Effects().KeyFrameAction(r, c);
        std::exchange(gameControl->m_cupBroad[r][c], nullptr)->Destroy();
        OpenCell(r, c);
    }
}

// Spreads from cell to cell through all connected ice of one type and breaks each cell a little
// later than the one it was reached from. Starting with tt at 0, three cells in a line break after
// 0, 0.02 and 0.04 seconds. The type must not be 0, the value that stands for a visited cell.
void AlgorithmDoObj::ClearIceBroad(int r, int c, int type, float tt) {
    if (!CheckAvail(r, c) || gameControl->m_iceGrouds[r][c] != type) return;
    // Zeroing the cell before the recursion marks it as visited; otherwise two neighbours would
    // call each other without end.
    gameControl->m_iceGrouds[r][c] = 0;
    Later(tt, [this, r, c] { BreakIce(r, c); });
    for (const CellPos step : {kStepRight, kStepLeft, kStepDown, kStepUp})
        ClearIceBroad(r + step.x, c + step.y, type, tt + kIceRippleStep);
}

void AlgorithmDoObj::BreakIce(int r, int c) {
    // Both grids give up their entry at once, while the pictures go on shrinking, so the cell is
    // already free when OpenCell refills it.
    ShrinkAway(std::exchange(Obstacle_Arr[r][c], nullptr));
    ShrinkAway(std::exchange(gameControl->m_iceBroad[r][c], nullptr));
    CountGoal(r, c, Goal::Ice);
    Effects().IceAction(r, c);
    Effects().IceAction2(r, c);
    OpenCell(r, c);
}

void AlgorithmDoObj::DoWeizhangObs() {
    for (const auto [r, c] : Cells()) {
        if (!gameControl->m_weiZhang_Arr[r][c]) continue;
        const Ref<WeizhangObs> barrier = gameControl->m_weiZhang_Arr[r][c]->GetComponent<WeizhangObs>();
        const auto& cells = barrier->obstacleLists;
        // A barrier stays until the last obstacle on the cells it lists is gone.
        if (std::ranges::any_of(cells, [this](CellPos cell) { return static_cast<bool>(Obstacle_Arr[cell]); }))
            continue;
        for (const auto [x, y] : cells) OpenCell(x, y);
        // The slot is emptied first, so the next call skips this barrier; the local reference
        // still serves the deflating and the flight to the goal.
        gameControl->m_weiZhang_Arr[r][c] = nullptr;
        barrier->Deflate();
        FlyToGoal(r, c, Goal::Barrier, barrier);
    }
}

// Removes a macaroon path once every macaroon on it is down to level 0. The given cell must hold a
// path tile, as its type selects the path.
void AlgorithmDoObj::ClearMacaroonBroad(int row, int col) {
    Grid<Ref<MacaroonBg>>& tiles = gameControl->m_macaroonBgs;
    List<CellPos> path;
    for (const auto [r, c] : Cells()) {
        if (!tiles[r][c] || tiles[r][c]->m_type != tiles[row][col]->m_type) continue;
        // A macaroon at level 0 stays on the board until the rest of its path is finished too, so
        // a single one above 0 ends the call with nothing removed.
        if (Obstacle_Arr[r][c]->m_level > 0) return;
        path.push_back({r, c});
    }
    AudioManger::PlaySoundAndHit("obs_explode1");
    for (const auto [r, c] : path) {
        Effects().KeyFrameAction2(r, c);
        std::exchange(tiles[r][c], nullptr)->Destroy();
        std::exchange(Obstacle_Arr[r][c], nullptr)->Destroy();
        Refill(r, c);
    }
}

}  // namespace vireo
