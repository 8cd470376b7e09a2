#pragma once

#include <vector>

#include "engine/scene/Scheduler.h"

namespace vireo {

/// Keeps game time and steps the tasks. Game code reaches it through Scheduler.h.
class Scheduler {
public:
    static Scheduler& Get();

    /// Begins a frame that follows the last by this much real time.
    void Advance(double seconds);
    void StepTasks();
    void RunFrameEndCalls();
    /// Frees what has ended, and with it whatever its callbacks hold.
    void DropEnded();

    void Add(std::shared_ptr<Task> task);
    void AddFrameEndCall(Owner owner, std::function<void()> call);
    void ForEach(const std::function<void(Task&)>& visit);

    double now = 0, unscaledNow = 0;
    float delta = 0, smoothDelta = 0, scale = 1;
    int frame = 0, pauses = 0;

private:
    std::vector<std::shared_ptr<Task>> m_tasks;
    std::vector<std::pair<Owner, std::function<void()>>> m_frameEndCalls;
    double m_smoothSeconds = 0;
};

}  // namespace vireo
