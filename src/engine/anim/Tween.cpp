/*
 * Turns the chained calls on a tween handle into changes of one shared timeline, which is
 * scheduled as soon as a handle is made for a target. Each builder returns the same handle, so the
 * calls take effect in the order written. Changes to a step reach the last one added and throw
 * when there is none yet.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenTask.h"

// The timeline's side of Tween; its steps are in TweenSteps.cpp.

namespace vireo {

Tween::Tween(const Owner& target) : m_task(std::make_shared<TweenTask>(target)) {
    Schedule(m_task);
}

// Building on a default-made handle throws here; IsRunning, Kill and Complete look at m_task
// themselves and so accept one.
TweenTask& Tween::Timeline() const {
    if (!m_task) throw Error("an empty tween cannot be added to");
    return *m_task;
}

Tween& Tween::OwnedBy(Owner owner) {
    Timeline().SetOwner(std::move(owner));
    return *this;
}

Tween& Tween::On(const Owner& target) {
    Timeline().target = target;
    return *this;
}

Tween& Tween::Eased(Ease ease, float overshoot) {
    TweenStep& step = Timeline().LastStep();
    step.ease = ease;
    step.overshoot = overshoot;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    Timeline().DelayLastStep(seconds);
    return *this;
}

Tween& Tween::LookAhead(float degrees) {
    Timeline().LastStep().lookAhead = degrees;
    return *this;
}

Tween& Tween::WhenDone(Action call) {
    Timeline().LastStep().whenDone = std::move(call);
    return *this;
}

Tween& Tween::Then() {
    return Wait(0);
}

Tween& Tween::Wait(float seconds) {
    Timeline().Then(seconds);
    return *this;
}

Tween& Tween::Call(Action call) {
    Timeline().AddCall(std::move(call));
    return *this;
}

Tween& Tween::ThenDestroy() {
    // The target is taken now, so a later On does not alter what gets destroyed, and it is tested
    // again when the call runs.
    return Call([target = Timeline().target] {
        if (target) target->Destroy();
    });
}

Tween& Tween::DefaultEase(Ease ease) {
    Timeline().defaultEase = ease;
    return *this;
}

// A count of 0 still plays once, since the count is checked only after a loop has played.
Tween& Tween::Loops(int count, Loop kind) {
    Timeline().loops = count;
    Timeline().loopKind = kind;
    return *this;
}

Tween& Tween::OnUpdate(Action call) {
    Timeline().onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(Action call) {
    Timeline().onComplete = std::move(call);
    return *this;
}

Tween& Tween::Unscaled() {
    Timeline().UseUnscaledTime();
    return *this;
}

bool Tween::IsRunning() const {
    return m_task && m_task->IsRunning();
}

void Tween::Kill() const {
    if (const auto task = m_task) task->Kill();
}

void Tween::Complete() const {
    // A copy, since a call on the way may assign to this handle.
    if (const auto task = m_task) task->Complete();
}

}  // namespace vireo
