// Curtain windows and cannons: they collect what is cleared, and act once they have enough.

#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"
#include "obstacles/layers/Cage.h"
#include "obstacles/layers/CurtainWindow.h"
#include "obstacles/small/MissileObs.h"

namespace vireo {
namespace {

constexpr float kWaveStep = 0.06f;

/// The icon rises from its cell, hops to `to`, which is in board units, and melts into it.
void FlyInto(const Ref<Object>& icon, Vec2 to, float height, Action landed) {
    // `seconds` is at least 0.5, so the shrink, which starts 0.3 s before the jump ends, does not
    // cut into the 0.2 s of growth. For a jump of 0.6 s it runs from 0.3 to 0.6.
    const float wait = Random::Range(0.f, 0.1f), seconds = Random::Range(0.5f, 0.7f);
    Tween(icon)
        .Wait(wait)
        .MoveBy({0, 40}, 0.15f)
        .Then()
        .Jump(to, height, seconds)
        .Scale(1.5f, 0.2f)
        .Scale(0.6f, 0.3f)
        .Delay(seconds - 0.3f)
        .Then()
        .Fade(0, 0.1f)
        .Call(std::move(landed))
        .ThenDestroy();
}

void ResetWindow(int id) {
    const BoardGrids& board = Control();
    for (const auto [r, c] : board.Cells()) {
        if (board.Window_Arr[r][c] != id) continue;
        board.Window_Arr[r][c] = 0;
        // Read before the refill, so only a piece that stood behind the window is told to fall
        // here, not one that the refill brings. A caged piece stays put.
        Element* piece = board.PieceAt(r, c);
        if (!piece && !board.Obstacle_Arr[r][c]) Refill(r, c);
        if (piece && !board.Cage_Arr[r][c]) piece->SetCurState(FSMElementState::Falling);
    }
}

Routine OpenWindow(Ref<CurtainWindow> window, int id) {
    // The hold on the board passes from the quota to this routine and lasts until it ends, 1.2 s
    // in all with the waits below.
    const BusyGuard busy = std::move(window->m_quota.busy);
    co_await Wait(0.5f);
    AudioManger::PlaySound("window");
    Tween(window).ScaleY(0, 0.4f);
    co_await Wait(0.4f);
    window->SetActive(false);
    ResetWindow(id);
    // Keeps the board busy while the released pieces begin to fall; a settle check could otherwise
    // come too early.
    co_await Wait(0.3f);
}

void WaveHitsPiece(Element& piece, float tt) {
    piece.m_jumping = false;
    if (!piece.IsGoalPiece()) return void(DoObj().ClearPiece(piece, tt));
    if (piece.Is(BoxKind::Chick)) return;
    // One hit has to be enough, so whatever levels are left are cut to the last one first.
    piece.m_level = 1;
    DoObj().ClearElement(piece.m_row, piece.m_col, kSpecialHit, tt);
}

void WaveHitsObstacle(int r, int c, float tt) {
    const Ref<Obstacle> obstacle = Control().Obstacle_Arr[r][c];
    if (!obstacle->m_bigObj) {
        if (!obstacle->m_closing) obstacle->Weaken();
        return DoObj().ClearObstacle(r, c, kSpecialHit, tt, 0);
    }
    // The count is read once before the loop, since a hit may change `m_level`. Three levels mean
    // three calls, and `m_matching` is reset before each, as they follow one another without a
    // pause.
    for (int hits = obstacle->m_level; hits > 0; --hits) {
        obstacle->m_matching = false;
        DoObj().ClearObstacle(r, c, kSpecialHit, tt, 0);
    }
}

/// Takes every layer of the cell at once.
void MissileClear(int r, int c, float tt) {
    const BoardGrids& board = Control();
    if (board.Cage_Arr[r][c]) {
        Effects().CageAction(r, c);
        // The slot is emptied before the cage is destroyed, and both happen before the piece in
        // the cell is hit.
        std::exchange(board.Cage_Arr[r][c], nullptr)->Destroy();
    }
    if (Element* piece = board.PieceAt(r, c)) {
        WaveHitsPiece(*piece, tt);
    } else if (board.Obstacle_Arr[r][c]) {
        WaveHitsObstacle(r, c, tt);
    }
    if (const Ref<Floor> floor = board.Floor_Arr[r][c]) {
        floor->m_level = 1;
        floor->SetLevel();
        DoObj().ClearFloor(r, c, kSpecialHit);
    }
    DoObj().ClearRoofItem(r, c);
    DoObj().ClearJamBg(r, c);
}

List<Ref<Element>> PiecesAbove(CellPos cell) {
    List<Ref<Element>> pieces;
    for (int c = cell.y; c < Control().Col_InMap; ++c) {
        if (const Ref<Element>& piece = Control().Element_Arr[cell.x][c]) pieces.push_back(piece);
    }
    return pieces;
}

Routine MissileWave(Ref<MissileObs> cannon) {
    const BusyGuard busy = std::move(cannon->m_quota.busy);
    const CellPos step = cannon->m_direction, base{cannon->m_row, cannon->m_col}, muzzle = base + step;
    co_await Wait(0.18f);

    // What stands above an upward shot would otherwise be dragged about while the wave climbs.
    List<Ref<Element>> pinned;
    if (step == kStepUp) pinned = PiecesAbove(base);
    // `m_jumping` also keeps `IsAtRest` false until the pins are removed.
    for (const Ref<Element>& piece : pinned) piece->m_jumping = true;

    const bool startsOnBase = step == kStepUp || step == kStepRight;
    // Up and right shots begin on the cannon's own cell with no delay; left and down ones begin on
    // the next cell with a delay of 0.06 s.
    int distance = startsOnBase ? 0 : 1;
    for (CellPos cell = startsOnBase ? base : muzzle; Control().CheckAvail(cell.x, cell.y); cell = cell + step) {
        MissileClear(cell.x, cell.y, kWaveStep * distance++);
        co_await Wait(kWaveStep);
    }

    for (const CellPos cell : {base, muzzle}) {
        Control().Obstacle_Arr[cell] = nullptr;
        // Side by side, the two cells have the same height and both are refilled. One above the
        // other, only the upper one is: with the base at (3, 4) and an upward shot, that is (3,
        // 5).
        if (cell.y == std::max(base.y, muzzle.y)) Refill(cell.x, cell.y);
    }
    if (step != kStepUp) co_return;
    for (const Ref<Element>& piece : pinned) {
        if (piece) piece->m_jumping = false;
    }
    // The column is read again, because the wave has removed pieces and the refill may have
    // brought others.
    for (const Ref<Element>& piece : PiecesAbove(base)) piece->SetCurState(FSMElementState::Falling);
}

}  // namespace

int AlgorithmCollect::GetWindowNum(Goal type) const {
    int count = 0;
    for (const auto& [id, window] : gameControl->m_windowList) {
        if (window->m_quota.wants == type) count += window->m_quota.m_curNum;
    }
    return count;
}

void AlgorithmCollect::WindowCollect(int r, int c, Goal type) {
    for (const auto& [id, window] : gameControl->m_windowList) {
        // The first window that accepts the item gets it, and the return below keeps one item from
        // feeding two.
        if (!window->m_quota.Take(type, gameControl->m_playing)) continue;
        const Vec2 lock = m_actionRoot->WorldToLocal(window->m_lockObj->WorldPosition());
        return FlyInto(CreateIcon(r, c, type), lock, 1.6f * kCanvasPerWorld, [id = id, window = window] {
            AudioManger::PlaySound("collect1");
            window->SetTarget();
            // Checked on landing, so the window does not start to open before the icon arrives.
            if (window->m_quota.m_num == 0) Control().StartRoutine(OpenWindow(window, id));
        });
    }
}

void AlgorithmCollect::MissileCollect(int r, int c, Goal type) {
    for (const Ref<MissileObs>& cannon : gameControl->m_missileList) {
        if (!cannon || !cannon->m_quota.Take(type, gameControl->m_playing)) continue;
        // Aims off the cannon's own position towards its muzzle: 48 units sideways, or 42 up or
        // down.
        const Vec2 barrel = cannon->LocalPosition() + Vec2(48 * cannon->m_direction.x, 42 * cannon->m_direction.y);
        return FlyInto(CreateIcon(r, c, type), barrel, -100, [cannon] {
            cannon->SetTarget();
            if (cannon->m_quota.m_num > 0) return;
            cannon->DoMissile();
            Control().StartRoutine(MissileWave(cannon));
        });
    }
}

}  // namespace vireo
