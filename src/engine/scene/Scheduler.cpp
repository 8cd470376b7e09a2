/*
 * Keeps the game clocks and runs tasks, delayed calls and frame-end calls. `Advance` moves the
 * clocks and the frame number, `StepTasks` steps the tasks that are due, and `RunFrameEndCalls`
 * empties the list of frame-end calls. The free functions all work on the one scheduler from
 * `Scheduler::Get`. Stopping a task only marks it; `DropEnded` releases it after a pass, and
 * timers hold weak pointers that then find nothing.
 */
#include "engine/base/AppLocal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/frame/Clockwork.h"

namespace vireo {
namespace {

/// A delayed call; with a period, a repeating one.
class CallTask : public Task {
public:
    CallTask(Owner owner, float delay, float period, Action call)
        : Task(std::move(owner)), m_period(period), m_call(std::move(call)) {
        m_sleepUntil = Time::Now() + delay - kSlack;
    }

private:
    void Step() override {
        // Counted from the last due time and not from now, so delays do not add up: with a period
        // of 0.5, a call due at 10.0 but run at 10.02 is next due at 10.5. After a long frame,
        // missed calls are made up one per frame.
        m_sleepUntil += m_period;
        // A single call stops before it runs, so it does not repeat if it throws.
        if (m_period <= 0) Stop();
        m_call();
    }

    float m_period;
    Action m_call;
};

// Leaves `m_sleepUntil` at 0, so it is stepped even while game time stands still, and checks its
// own due time on the unscaled clock.
class UnscaledCallTask : public Task {
public:
    UnscaledCallTask(Owner owner, float delay, Action call)
        : Task(std::move(owner)), m_due(Time::UnscaledNow() + delay - kSlack), m_call(std::move(call)) {}

private:
    void Step() override {
        if (Time::UnscaledNow() < m_due) return;
        Stop();
        m_call();
    }

    double m_due;
    Action m_call;
};

Timer Start(std::shared_ptr<Task> task) {
    Schedule(task);
    return Timer(task);
}

}  // namespace

Scheduler& Scheduler::Get() {
    return AppLocal<Scheduler>();
}

void Scheduler::Advance(double seconds) {
    constexpr double kSmoothing = 0.2;
    // The first frame sets the average; later ones move it a fifth of the way: from 0.016, a frame
    // of 0.036 gives 0.020. Real seconds are averaged and the rate is applied afterwards, so a
    // pause zeroes `smoothDelta` without spoiling the average.
    m_smoothSeconds = frame++ == 0 ? seconds : m_smoothSeconds + (seconds - m_smoothSeconds) * kSmoothing;
    const double rate = pauses > 0 ? 0 : scale;
    unscaledNow += seconds;
    now += seconds * rate;
    delta = static_cast<float>(seconds * rate);
    smoothDelta = static_cast<float>(m_smoothSeconds * rate);
}

void Scheduler::StepTasks() {
    bool someEnded = false;
    for (size_t i = 0; i < m_tasks.size(); ++i) {  // NOLINT(modernize-loop-convert): steps add tasks
        // The reference stays good when a step adds tasks and the vector grows, because only the
        // shared pointers move.
        Task& task = *m_tasks[i];
        // Tasks are appended, so the first one from this frame means that the rest are as new.
        // This also keeps tasks that schedule others from prolonging the pass.
        if (task.m_createdInFrame == frame) break;
        if (task.IsRunning() && now >= task.m_sleepUntil) Guarded([&] { task.Step(); });
        someEnded |= !task.IsRunning();
    }
    if (someEnded) DropEnded();
}

void Scheduler::RunFrameEndCalls() {
    // The list is swapped out first, so a call added by one of these waits for the next run. The
    // owner is tested just before its call, as an earlier one may have ended it.
    for (const auto& [owner, call] : std::exchange(m_frameEndCalls, {})) {
        if (owner) Guarded(call);
    }
}

// What is dropped may schedule something as it goes, so it is moved out of the lists first.
void Scheduler::DropEnded() {
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : m_tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    // Moved-out pointers are null, so this removes just the ended tasks and keeps the creation
    // order that `StepTasks` relies on.
    std::erase(m_tasks, nullptr);
    for (auto& entry : std::exchange(m_frameEndCalls, {})) {
        if (entry.first) m_frameEndCalls.push_back(std::move(entry));
    }
}

void Scheduler::Add(std::shared_ptr<Task> task) {
    task->m_createdInFrame = frame;
    m_tasks.push_back(std::move(task));
}

void Scheduler::AddFrameEndCall(Owner owner, Action call) {
    m_frameEndCalls.emplace_back(std::move(owner), std::move(call));
}

// The count is fixed at the start, so tasks added by `visit` are not visited.
void Scheduler::ForEach(const std::function<void(Task&)>& visit) {
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        if (m_tasks[i]->IsRunning()) visit(*m_tasks[i]);
    }
}

namespace Time {

double Now() {
    return Scheduler::Get().now;
}

float Delta() {
    return Scheduler::Get().delta;
}

float SmoothDelta() {
    return Scheduler::Get().smoothDelta;
}

double UnscaledNow() {
    return Scheduler::Get().unscaledNow;
}

int Frame() {
    return Scheduler::Get().frame;
}

float Scale() {
    return Scheduler::Get().scale;
}

// Takes effect at the next `Advance`; this frame's `Delta` stays as it is. The same goes for
// `Pause` and `Resume`.
void SetScale(float scale) {
    Scheduler::Get().scale = scale;
}

void Pause() {
    ++Scheduler::Get().pauses;
}

void Resume() {
    --Scheduler::Get().pauses;
}

}  // namespace Time

void Schedule(std::shared_ptr<Task> task) {
    Scheduler::Get().Add(std::move(task));
}

void ForEachTask(const std::function<void(Task&)>& visit) {
    Scheduler::Get().ForEach(visit);
}

void Timer::Cancel() const {
    if (const auto task = m_task.lock()) task->Stop();
}

bool Timer::IsRunning() const {
    const auto task = m_task.lock();
    return task && task->IsRunning();
}

Timer CallAfter(Owner owner, float seconds, Action call) {
    // A period of 0 makes `CallTask` stop at its first step.
    return CallEvery(std::move(owner), seconds, 0, std::move(call));
}

Timer CallEvery(Owner owner, float firstDelay, float period, Action call) {
    return Start(std::make_shared<CallTask>(std::move(owner), firstDelay, period, std::move(call)));
}

Timer CallAfterUnscaled(Owner owner, float seconds, Action call) {
    return Start(std::make_shared<UnscaledCallTask>(std::move(owner), seconds, std::move(call)));
}

void CallAtFrameEnd(Owner owner, Action call) {
    if (!Scene::IsUnloading()) Scheduler::Get().AddFrameEndCall(std::move(owner), std::move(call));
}

void CancelCalls(const Owner& owner) {
    ForEachTask([&](Task& task) {
        // Only running tasks are visited and those have live owners, so a dead or empty `owner`
        // matches none. Routines and other kinds of task are left alone.
        if (task.GetOwner() != owner) return;
        if (dynamic_cast<CallTask*>(&task) || dynamic_cast<UnscaledCallTask*>(&task)) task.Stop();
    });
}

}  // namespace vireo
