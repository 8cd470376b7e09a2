/*
 * Runs coroutines as scheduler tasks. A `RoutineTask` keeps a stack of frames with the innermost
 * last: awaiting another routine pushes its frame, and a finished frame is popped so that its
 * caller goes on. Timed waits and `Until` store a test that `Step` polls, while `EndOfFrame`
 * queues a call. All of them lead back to `Resume`.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"

namespace vireo {

/// Runs a routine and the routines that it awaits.
class RoutineTask : public Task, public std::enable_shared_from_this<RoutineTask> {
public:
    RoutineTask(const Owner& owner, Routine routine)
        : Task(owner), m_routine(std::move(routine)), m_timesHidden(owner->GetObject().TimesHidden()) {
        Enter(m_routine.m_frame);
    }

    void Enter(Routine::Frame frame) {
        // Must be set before the frame first runs, since each wait finds its task through the
        // promise.
        frame.promise().task = this;
        m_frames.push_back(frame);
    }
    void WaitUntil(std::function<bool()> isReady) {
        m_isReady = std::move(isReady);
        // Keeps `Step` from polling in the same frame: a wait begun in frame 7 is first tested in
        // frame 8, even `NextFrame`, whose time is already due.
        m_waitingSinceFrame = Time::Frame();
    }
    void WaitForFrameEnd() {
        // The captured pointer keeps the task alive until the call. It needs an existing shared
        // owner, which is why `RunRoutine` makes the first `Resume` and not the constructor.
        CallAtFrameEnd(GetOwner(), [self = shared_from_this()] {
            if (self->MayGoOn()) self->Resume();
        });
    }

    void Resume() {
        // Cleared so that `Step` does not poll an old test while the routine waits for the frame's
        // end.
        m_isReady = nullptr;
        while (true) {
            const Routine::Frame frame = m_frames.back();
            frame.resume();
            // A new top means that the frame awaited another routine, which starts at once. The
            // same top, not done, is waiting.
            if (m_frames.back() != frame) continue;
            if (!frame.done()) return;
            m_frames.pop_back();
            if (m_frames.empty()) break;
        }
        Stop();
        // Rethrows what escaped the outermost routine, after `Stop`, so the task is not stepped
        // again. An inner failure reaches its caller through the same function when that caller
        // resumes.
        m_routine.await_resume();
    }

private:
    bool MayGoOn() {
        // `IsRunning` comes first because using a dead owner throws.
        if (IsRunning() && GetOwner()->GetObject().TimesHidden() != m_timesHidden) Stop();
        return IsRunning();
    }

    void Step() override {
        if (!MayGoOn() || !m_isReady || m_waitingSinceFrame == Time::Frame()) return;
        bool ready = false;
        // A test that throws ends the routine.
        if (!Guarded([&] { ready = m_isReady(); })) Stop();
        if (ready) Resume();
    }

    Routine m_routine;
    std::vector<Routine::Frame> m_frames;
    std::function<bool()> m_isReady;
    int m_waitingSinceFrame = 0;
    int m_timesHidden;
};

void Routine::await_suspend(Frame caller) const {
    caller.promise().task->Enter(m_frame);
}

void Routine::await_resume() const {
    if (m_frame.promise().failure) std::rethrow_exception(m_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitUntil([due = Time::Now() + seconds - Task::kSlack] { return Time::Now() >= due; });
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitForFrameEnd();
}

void Until::await_suspend(Routine::Frame frame) const {
    frame.promise().task->WaitUntil(test);
}

Timer RunRoutine(Owner owner, Routine routine) {
    if (!owner || !owner->IsActive()) return {};
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    Schedule(task);
    // Guarded, so a failure before the first wait does not keep the caller from getting its timer.
    Guarded([&] { task->Resume(); });
    return Timer(task);
}

void StopRoutines(const Owner& owner) {
    ForEachTask([&](Task& task) {
        if (task.GetOwner() == owner && dynamic_cast<RoutineTask*>(&task)) task.Stop();
    });
}

}  // namespace vireo
