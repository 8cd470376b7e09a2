/*
 * Plays a tween's steps against a clock. Each frame the time since the start is turned into ticks
 * and split into loops, and within a loop the beginnings and ends that are due are passed in order
 * of time before the steps still running are posed. Callbacks may kill, complete or extend the
 * tween at any point, so the loops here keep asking whether it still runs, and its steps are freed
 * only after the outermost advance has returned.
 */
#include "engine/anim/TweenTask.h"

namespace vireo {
namespace {

constexpr double kTicksPerSecond = 1e6;
constexpr auto kSlackTicks = static_cast<TweenTime>(Task::kSlack * kTicksPerSecond);

/// Negative lengths and NaN count as none; endless ones as very long.
TweenTime ToTicks(double seconds) {
    constexpr double kLongest = 1e9;
    // The cap keeps the product at 1e15 at most, which fits in 64 bits.
    return seconds > 0 ? std::llround(std::min(seconds, kLongest) * kTicksPerSecond) : 0;
}

}  // namespace

TweenTask::TweenTask(const Owner& target) : Task(target), target(target), m_madeFor(target), m_startedAt(Time::Now()) {}

TweenStep& TweenTask::Add(std::unique_ptr<TweenStep> step, float seconds) {
    step->start = m_cursor;
    step->length = ToTicks(seconds);
    m_length = std::max(m_length, step->start + step->length);
    m_lastStep = m_steps.emplace_back(std::move(step)).get();
    // A sleep planned before this step existed could last past its start.
    m_sleepUntil = 0;
    return *m_lastStep;
}

void TweenTask::AddCall(Action call) {
    // The call is a step too, but the last step is put back, so that a Delay or Eased written
    // after it still changes the step before the call.
    TweenStep* const lastStep = m_lastStep;
    Then();
    Add(std::make_unique<TweenStep>(), 0).whenDone = std::move(call);
    m_lastStep = lastStep;
}

void TweenTask::Then(float seconds) {
    m_length += ToTicks(seconds);
    m_cursor = m_length;
}

TweenStep& TweenTask::LastStep() const {
    if (!m_lastStep) throw Error("the tween has no step to change");
    return *m_lastStep;
}

void TweenTask::DelayLastStep(float seconds) {
    TweenStep& step = LastStep();
    // The cursor stays where it is: steps added before the next Then are not held up by this
    // delay.
    step.start += ToTicks(seconds);
    m_length = std::max(m_length, step.start + step.length);
}

void TweenTask::UseUnscaledTime() {
    m_unscaled = true;
    m_startedAt = Time::UnscaledNow();
}

bool TweenTask::WasMadeFor(const Object& object) const {
    return m_madeFor && &m_madeFor->GetObject() == &object;
}

void TweenTask::Kill() {
    Stop();
    DropCallsIfEnded();
}

void TweenTask::Complete() {
    if (!IsRunning()) return;
    // An endless tween ends with its present loop. One without length needs the same, as it
    // advances only one loop at a time.
    if (loops < 0 || m_length == 0) loops = m_loop + 1;
    AdvanceTo(m_loopStart + m_length * std::max(loops - m_loop, 1));
}

void TweenTask::Step() {
    // Taken from the start and not summed frame by frame, so uneven frames cause no drift.
    AdvanceTo(ToTicks((m_unscaled ? Time::UnscaledNow() : Time::Now()) - m_startedAt));
    if (IsRunning() && !m_unscaled && !onUpdate) SleepThroughWait();
}

void TweenTask::AdvanceTo(TweenTime elapsed) {
    ++m_depth;
    bool ended = false;
    // One long frame may span several loops: with a length of 1 s, an elapsed time of 2.5 s
    // finishes two, calls included, and poses the third half way.
    while (IsRunning()) {
        PlayLoopTo(elapsed - m_loopStart);
        if (elapsed + kSlackTicks < m_loopStart + m_length) break;
        ended = IsLastLoop();
        if (ended) break;
        BeginNextLoop();
        if (m_length == 0) break;  // a loop that takes no time runs once a frame
    }
    if (onUpdate && IsRunning()) Guarded(onUpdate);
    if (ended && IsRunning()) Finish();
    --m_depth;
    DropCallsIfEnded();
}

void TweenTask::PlayLoopTo(TweenTime time) {
    while (IsRunning()) {
        // Searched anew after each event, since its callback may have added steps or ended the
        // tween.
        TweenStep* const due = FirstDue(time + kSlackTicks);
        if (!due) break;
        Pass(*due);
    }
    // By index: a value's setter may add steps.
    for (size_t i = 0; i < m_steps.size() && IsRunning(); ++i) {
        TweenStep& step = *m_steps[i];
        if (step.m_state != TweenStep::State::Running) continue;
        // A step without length never gets here, because its end is due as soon as it has begun.
        Pose(step, Clamp01(static_cast<float>(time - StartOf(step)) / static_cast<float>(step.length)));
    }
}

TweenStep* TweenTask::FirstDue(TweenTime time) const {
    TweenStep* first = nullptr;
    for (const auto& step : m_steps) {
        if (step->m_state == TweenStep::State::Done) continue;
        const TweenTime at = NextEventOf(*step);
        if (at > time) continue;
        first = step.get();
        // Going on with at - 1 lets only an earlier event replace this one; with at, a later step
        // of the same time replaces it.
        time = IsBackwards() ? at : at - 1;  // ties go in the order written, which a backward loop reverses
    }
    return first;
}

// Called twice a loop for each step, first to begin it and then to end it. A step that failed
// still takes its time and runs its whenDone.
void TweenTask::Pass(TweenStep& step) {
    if (step.m_state == TweenStep::State::Waiting) {
        step.m_state = TweenStep::State::Running;
        if (!std::exchange(step.m_begun, true)) step.m_failed = !step.HasTarget() || !Guarded([&] { step.Begin(); });
        return;
    }
    // Marked first, so that a setter which completes the tween does not end this step again.
    step.m_state = TweenStep::State::Done;
    Pose(step, 1);
    if (step.whenDone && IsRunning()) Guarded(step.whenDone);
}

void TweenTask::Pose(TweenStep& step, float fraction) {
    if (step.m_failed || !step.HasTarget()) return;
    float progress =
        ApplyEase(step.ease.value_or(defaultEase), IsBackwards() ? 1 - fraction : fraction, step.overshoot);
    // In the second loop m_loop is 1, so a linear step at half way gets 1.5.
    if (loopKind == Loop::Incremental) progress += static_cast<float>(m_loop);
    step.m_failed = !Guarded([&] { step.Apply(progress); });
}

void TweenTask::BeginNextLoop() {
    ++m_loop;
    // Advancing by the length and not to the present keeps the time by which a frame overran.
    m_loopStart += m_length;
    for (const auto& step : m_steps) step->m_state = TweenStep::State::Waiting;
}

void TweenTask::Finish() {
    // Stopped first, so onComplete already finds the tween ended.
    Stop();
    if (onComplete) Guarded(onComplete);
}

void TweenTask::SleepThroughWait() {
    TweenTime next = m_length;
    for (const auto& step : m_steps) {
        if (step->m_state == TweenStep::State::Running) return;
        if (step->m_state == TweenStep::State::Waiting) next = std::min(next, StartOf(*step));
    }
    // Waking slightly early keeps the next event from coming a frame late.
    m_sleepUntil = m_startedAt + static_cast<double>(m_loopStart + next) / kTicksPerSecond - 2 * kSlack;
}

// Handles outlive the tween; what its callbacks captured should not.
void TweenTask::DropCallsIfEnded() {
    if (m_depth > 0 || IsRunning()) return;
    m_lastStep = nullptr;
    m_steps.clear();
    onUpdate = nullptr;
    onComplete = nullptr;
}

TweenTime TweenTask::StartOf(const TweenStep& step) const {
    // Mirrors the step in time: in a loop of 10, one from 2 to 5 runs from 5 to 8.
    return IsBackwards() ? m_length - step.start - step.length : step.start;
}

TweenTime TweenTask::NextEventOf(const TweenStep& step) const {
    return StartOf(step) + (step.m_state == TweenStep::State::Running ? step.length : 0);
}

void Node::KillTweens() const {
    const Object& object = GetObject();
    ForEachTask([&object](Task& task) {
        if (typeid(task) != typeid(TweenTask)) return;
        auto& tween = static_cast<TweenTask&>(task);
        // Goes by the target given at the start, whatever On or OwnedBy said later.
        if (tween.WasMadeFor(object)) tween.Kill();
    });
}

}  // namespace vireo
