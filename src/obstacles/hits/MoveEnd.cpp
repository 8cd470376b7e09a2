// What moves by itself: mushrooms, macaroons, and chicks and monsters at their exits.

#include "core/base/EventManager.h"
#include "core/widgets/Utils.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Floor.h"
#include "obstacles/Obstacle.h"
#include "obstacles/ObstacleFactory.h"
#include "obstacles/goals/GoalPiece.h"
#include "obstacles/layers/MacaroonBg.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

constexpr float kRideSeconds = 0.3f;

}  // namespace

void AlgorithmDoObj::MoveMacarool() {
    GrowMogu();
    for (const auto [r, c] : Cells()) {
        // Each routine gets its macaroon and its destination now. The grid is not rewritten until
        // the ride is over, so every macaroon is still found in its old cell.
        if (const Ref<MacaroonBg>& tile = gameControl->m_macaroonBgs[r][c])
            gameControl->StartRoutine(MoveMacaroolAction(Obstacle_Arr[r][c], tile->Next({r, c}), tile->m_isEnd));
    }
}

// All the macaroons of a path arrive in one frame, so each cell is overwritten and none needs clearing.
Routine AlgorithmDoObj::MoveMacaroolAction(Ref<Obstacle> obs, CellPos to, bool isEnd) {
    const Vec2 point = GetPoint(to.x, to.y);
    // At the end of the path the macaroon shrinks for 0.15 s, changes place unseen and grows for
    // 0.15 s, so it arrives together with those that slide.
    if (isEnd) {
        const auto reappear = [obs, point] { obs->SetLocalPosition(point); };
        Tween(obs).Scale(0, kRideSeconds / 2).Call(reappear).Scale(1, kRideSeconds / 2);
    } else {
        Tween(obs).Move(point, kRideSeconds);
    }
    co_await Wait(kRideSeconds);
    // A macaroon destroyed or doomed during the ride must not be written back into the grid.
    if (!obs || obs->IsDoomed()) co_return;

    // Stores the new row and column in the macaroon and keeps the old ones as the cell it left.
    const CellPos left{std::exchange(obs->m_row, to.x), std::exchange(obs->m_col, to.y)};
    Obstacle_Arr[to] = obs;
    // The short wait gives the macaroon behind time to take over the cell that was left. If the
    // one there now is at level 0, the flight targets are worked out anew and the cell is
    // announced.
    co_await Wait(0.1f);
    if (!Obstacle_Arr[left] || Obstacle_Arr[left]->m_level > 0) co_return;
    AlgorithmSpecial::Instance().InitFlyTarget();
    Trigger(Event::ChangeFlyTarget, Vec2(left.x, left.y));
}

void AlgorithmDoObj::GrowMogu() {
    // The flag is raised again by every call, so setting it to false holds back the next growth
    // and no more.
    if (!std::exchange(gameControl->is_growing, true)) return;
    List<CellPos> candidates;
    for (const auto [r, c] : Cells()) {
        if (!Floor_Arr[r][c] || !Floor_Arr[r][c]->Is(FloorKind::Mud)) continue;
        // A cell that a piece or a duckling is flying to is left out, while a grass mark of -1
        // does not count against it.
        if (Obstacle_Arr[r][c] || !IsPlayable(r, c) || Jump_Arr[r][c] >= 1) continue;
        if (!Element_Arr[r][c] || Element_Arr[r][c]->IsPlain()) candidates.push_back({r, c});
    }
    if (candidates.empty()) return;

    const auto [r, c] = Random::Pick(candidates);
    ReplaceElement(r, c);
    Utils::PopScale(CreateMogu(*gameControl, r, c), 0, 1);
    // The piece may have been on its way to the cell below, which now has to be fed from the side.
    if (c > 0 && IsEmptyAndFree(r, c - 1)) Refill(r, c - 1);
}

// Takes a chick or monster off the board if its cell is an exit. It may be called for any cell,
// since everything is checked here.
void AlgorithmDoObj::DoDuck(int r, int c) {
    Element* piece = PieceAt(r, c);
    // A walker already being cleared is refused, so one exit cannot count twice.
    if (!piece || !piece->Is(BoxKind::Chick) || piece->IsClearing()) return;
    if (JamBg_Arr[r][c] || gameControl->NutEnd_Arr[r][c] != 1) return;

    const bool isChick = piece->m_type == kChickType;
    if (isChick) {
        AudioManger::PlaySoundAndHit("match_chick");
        Effects().ChickEggAction(GetPoint(r, c));
        Effects().ChickEggAction2(r, c);
    }
    // Both counts drop at once, without waiting for the flight to the goal.
    --gameControl->m_existNutNums;
    --gameControl->m_remainNutNums;
    const Ref<Object> flyer = CreateFlyingWalker(piece->m_type, m_actionRoot);
    flyer->SetLocalPosition(GetPoint(r, c));
    flyer->SetAsFirstSibling();

    // The copy takes over the picture, so the real piece is hidden before it is cleared.
    piece->SetActive(false);
    piece->Clear(0.05f);
    FlyToGoal(r, c, isChick ? Goal::Chick : Goal::Monster, flyer);
}

}  // namespace vireo
