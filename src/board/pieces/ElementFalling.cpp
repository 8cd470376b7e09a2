#include "board/pieces/ElementSpecialCtrl.h"
#include "board/pieces/ElementStates.h"
#include "rules/AlgorithmDown.h"

namespace vireo {
namespace {

// The fall curve covers `kMaxDis` units in `kDuration` seconds. It is followed in steps of a millisecond, so that a
// fall looks the same at any frame rate.
constexpr float kMaxDis = 4500;
constexpr float kDuration = 2;
constexpr float kSubStepSeconds = 0.001f;
constexpr float kMaxSubStepUnits = 2;
constexpr float kMaxSharedVelocity = 0.5f;

float EaseInFastThenSlower(float t) {
    return t < 0.3f ? 2 * t * t : t * t + 0.3f * t;
}

float DistanceAfter(float seconds) {
    return kMaxDis * std::min(EaseInFastThenSlower(Clamp01(seconds / kDuration)), 1.f);
}

CellPos StepOf(FallDirection direction) {
    if (direction == FallDirection::Left) return kStepDown + kStepLeft;
    return direction == FallDirection::Right ? kStepDown + kStepRight : kStepDown;
}

}  // namespace

void FSMElementFalling::OnEnter() {
    element.StopMotion();
    element.m_swaping = element.m_willFalling = false;
    if (element.m_specialCtrl) element.m_specialCtrl->SetFall();
    m_position = element.LocalPosition();
    m_target = CellCentre();
    if (element.isNew) {
        // The refill has entered it in its cell already.
        element.m_fallCeil = 1;
        return;
    }
    const FallDirection direction = AlgorithmDown::Instance().CheckFallDown(element.m_row, element.m_col);
    if (direction != FallDirection::Null) StartStep(direction);
}

void FSMElementFalling::OnExit() {
    element.m_fallCeil = 0;
    SetVelocity(0);
}

void FSMElementFalling::StartStep(FallDirection direction) {
    AlgorithmDown& down = AlgorithmDown::Instance();
    EndEntering();
    down.ChangeElementData(element, StepOf(direction));
    m_target = CellCentre();
    // Behind a piece that has only just set off, start afresh rather than run into it.
    if (++element.m_fallCeil >= 2 && down.CheckFallCeil(element.m_row, element.m_col, direction) == 1) {
        SetVelocity(0);
        element.m_fallCeil = 1;
    }
}

void FSMElementFalling::OnUpdate() {
    for (float left = Time::SmoothDelta(); left > 0; left -= kSubStepSeconds) {
        if (!Advance(std::min(left, kSubStepSeconds))) return;
    }
    element.SetLocalPosition(m_position);
}

bool FSMElementFalling::Advance(float seconds) {
    timer += seconds;
    const float distance = DistanceAfter(timer);
    // A piece that has outlasted the curve goes on at top speed.
    const float step = distance < kMaxDis ? std::min(distance - lastPos, kMaxSubStepUnits) : kMaxSubStepUnits;
    lastPos = distance;
    m_position.x += std::clamp(m_target.x - m_position.x, -step, step);
    m_position.y -= step;
    if (m_position.y > m_target.y) return true;

    const FallDirection next = AlgorithmDown::Instance().CheckFallDown(element.m_row, element.m_col);
    if (next == FallDirection::Null || element.m_stoping) {
        Land();
        return false;
    }
    StartStep(next);
    return true;
}

void FSMElementFalling::Land() {
    element.SetLocalPosition(CellCentre());
    EndEntering();
    manager.SwitchTo(FSMElementState::Match);
    element.FallEnd();
}

void FSMElementFalling::EndEntering() {
    if (std::exchange(element.isNew, false)) element.SetMaskMaterial({});
}

float FSMElementFalling::GetVelocity() const {
    return std::min(timer, kMaxSharedVelocity);
}

void FSMElementFalling::SetVelocity(float dt) {
    timer = dt;
    lastPos = DistanceAfter(dt);
}

}  // namespace vireo
