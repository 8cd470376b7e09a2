#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vireo::levels {

/// Runs jobs on all cores, each in a process of its own: a process holds one app at a time, and a crash ends only its
/// own job.
class WorkerPool {
public:
    using Work = std::function<std::string()>;
    /// Gets the work's answer, or nothing when its process died. It runs in this process and may add jobs.
    using Done = std::function<void(std::optional<std::string>)>;

    /// 0 takes one worker for each core.
    explicit WorkerPool(int workers);

    void Add(Work work, Done done) { m_waiting.push_back({std::move(work), std::move(done)}); }
    void AddFirst(Work work, Done done) { m_waiting.push_front({std::move(work), std::move(done)}); }
    /// Returns when no job is left.
    void Run();

private:
    struct Job {
        Work work;
        Done done;
        int process = 0, pipe = -1;
        std::string answer;
    };
    void Start(Job job);
    void CollectOne();

    size_t m_workers;
    std::deque<Job> m_waiting;
    std::vector<Job> m_running;
};

}  // namespace vireo::levels
