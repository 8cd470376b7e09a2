#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace vireo {

/// Game time: scaled, pausable, and apart from the wall clock (`DateTime::Now`).
namespace Time {
double Now();
float Delta();
/// `Delta` averaged over a few frames.
float SmoothDelta();
/// Seconds since launch that neither the scale nor a pause touches.
double UnscaledNow();
int Frame();
float Scale();
void SetScale(float scale);
/// Game time stands still while any pause is held; calls must pair.
void Pause();
void Resume();
}  // namespace Time

/// Something that the scheduler steps once a frame, in creation order, from the frame after its creation on.
class Task {
public:
    explicit Task(Owner owner) : m_owner(std::move(owner)) {}
    virtual ~Task() = default;

    bool IsRunning() const { return !m_stopped && m_owner; }
    void Stop() { m_stopped = true; }
    const Owner& GetOwner() const { return m_owner; }
    void SetOwner(Owner owner) { m_owner = std::move(owner); }

    /// Slack for comparing times, so that six frames reach 0.1f.
    static constexpr double kSlack = 1e-5;

protected:
    /// Calls `Stop` when done. An exception is logged, and the task goes on unless it has stopped.
    virtual void Step() = 0;

    /// The task is not stepped before this game time.
    double m_sleepUntil = 0;

private:
    friend class Scheduler;
    Owner m_owner;
    bool m_stopped = false;
    int m_createdInFrame = 0;
};

void Schedule(std::shared_ptr<Task> task);
/// Visits the running tasks.
void ForEachTask(const std::function<void(Task&)>& visit);

/// A delayed call, repeating call or routine that can be cancelled. Dropping it cancels nothing.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : m_task(std::move(task)) {}
    void Cancel() const;
    bool IsRunning() const;

private:
    std::weak_ptr<Task> m_task;
};

/// These go on while the owner is hidden. In a component, `After` and `Every` supply the owner.
Timer CallAfter(Owner owner, float seconds, std::function<void()> call);
Timer CallEvery(Owner owner, float firstDelay, float period, std::function<void()> call);
/// Counts time that goes on under a pause.
Timer CallAfterUnscaled(Owner owner, float seconds, std::function<void()> call);
/// Runs after this frame's updates, before destroyed objects go. Never runs while a scene unloads.
void CallAtFrameEnd(Owner owner, std::function<void()> call);
void CancelCalls(const Owner& owner);

}  // namespace vireo
