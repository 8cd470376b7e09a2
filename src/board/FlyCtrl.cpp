/*
 * Moves a propeller along a curve, frame by frame, until it lands and reports its cell. SetTarget
 * starts the flight through Aim and Update advances it. A target that is lost, found by
 * CheckTargetPiece or told by an event, leads to SearchAgain, which aims anew. isEnd is the shared
 * switch: while it is set, Update does nothing.
 */
#include "board/FlyCtrl.h"

#include "core/base/EventManager.h"
#include "core/widgets/motion/BezierUtils.h"
#include "engine/anim/Skeleton.h"

namespace vireo {
namespace {

constexpr float kCheckTargetAt = 0.6f;  // of the flight
constexpr float kFollowSeconds = 0.5f;
constexpr float kHalfCircleSeconds = 0.25f;
constexpr float kCircleRadius = 50;
constexpr int kCircles = 6;

}  // namespace

DEFINE_COMPONENT(FlyCtrl)

void FlyCtrl::Start() {
    RequireComponent<Skeleton>(flyObj)->Queue("Heli2", true);
    Listen(this, Event::ChangeFlyTarget, &FlyCtrl::ChangeFlyTarget);
}

void FlyCtrl::SetEff(Payload eff) {
    specialObj->SetActive(true);
    // Sprites count from 0 and payload codes from 1, so `eff` has to be a real payload.
    specialObj->SetSprite(sprites[Code(eff) - 1]);
    FlyAction();
}

void FlyCtrl::FlyAction() {
    Tween circling(this);
    const auto swing = [&](float x) -> Tween& {
        return circling.On(flyObj).MoveX(x, kHalfCircleSeconds).On(specialObj).MoveX(-x, kHalfCircleSeconds);
    };
    circling.DefaultEase(Ease::Linear);
    for (int circle = 0; circle < kCircles; ++circle) {
        swing(kCircleRadius).Call([this] { specialObj->SetAsLastSibling(); });
        swing(-kCircleRadius).Call([this] { specialObj->SetAsFirstSibling(); });
    }
}

void FlyCtrl::SetIsElement(const Ref<Element>& obj) {
    element = obj;
    isElement = true;
}

void FlyCtrl::SetTarget(CellPos cell, bool hasGrass, Vec2 targetPos, Arrival action) {
    m_hasGrass = hasGrass;
    callback = std::move(action);
    Aim(cell, targetPos, {20, 200});
}

void FlyCtrl::Aim(CellPos cell, Vec2 position, Vec2 bulge) {
    m_target = cell;
    targetPosition = position;
    // Starting from the present position keeps a change of target in mid-air from showing as a
    // jump.
    startPosition = LocalPosition();
    controlPoint = startPosition + bulge;
    elapsedTime = 0;
    isEnd = false;
}

void FlyCtrl::Update() {
    if (isEnd) return;
    // Drawn before the time is added, so the curve's parameter starts at 0 and stays below 1.
    SetLocalPosition(BezierUtils::Bezier2(startPosition, controlPoint, targetPosition, elapsedTime / duration));
    elapsedTime += Time::Delta();
    // With the first duration of 0.8 s, the look at the piece comes 0.48 s into the flight.
    if (isElement && elapsedTime >= kCheckTargetAt * duration) CheckTargetPiece();
    // The check may just have stopped the flight for a new search, which must not pass for an
    // arrival.
    if (isEnd || elapsedTime < duration) return;

    isEnd = true;
    Destroy();
    // Reports the cell last aimed at, which may differ from the one given to SetTarget.
    if (callback) callback(m_target.x, m_target.y);
}

void FlyCtrl::CheckTargetPiece() {
    isElement = false;
    if (!element || element->IsClearing()) return SearchAgain();
    const CellPos cell = element->Cell();
    if (cell.x == m_target.x || cell.y == m_target.y) return;
    duration = kFollowSeconds;
    // Without a bulge the control point lies on the start, so this stretch is a straight line.
    Aim(cell, AlgorithmSpecial::Instance().GetPoint(cell.x, cell.y), {0, 0});
}

void FlyCtrl::ChangeFlyTarget(Vec2 cell) {
    if (!isEnd && cell == Vec2(m_target.x, m_target.y)) SearchAgain();
}

void FlyCtrl::SearchAgain() {
    // Holds the propeller still and makes ChangeFlyTarget ignore further events until Aim starts
    // the next flight.
    isEnd = true;
    After(0.05f, [this] {
        AlgorithmSpecial& special = AlgorithmSpecial::Instance();
        const CellPos cell = special.SearchTarget(m_hasGrass);
        Aim(cell, special.GetPoint(cell.x, cell.y), {20, 100});
    });
}

}  // namespace vireo
