/*
 * Forks a child for each job and gathers the answers through pipes. Run keeps up to m_workers
 * children going, while CollectOne reads what arrives and, at a pipe's end, reaps the child and
 * calls done. That callback may queue further jobs, which Run's loop then picks up.
 */
#include "tune/WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "engine/base/Error.h"

namespace vireo::levels {

namespace {

int Serve(const WorkerPool::Work& work, int pipe) try {
    const std::string answer = work();
    return write(pipe, answer.data(), answer.size()) == std::ssize(answer) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

}  // namespace

WorkerPool::WorkerPool(int workers)
    : m_workers(workers > 0 ? workers : std::max(1u, std::thread::hardware_concurrency())) {}

void WorkerPool::Run() {
    while (!m_waiting.empty() || !m_running.empty()) {
        for (; !m_waiting.empty() && m_running.size() < m_workers; m_waiting.pop_front())
            Start(std::move(m_waiting.front()));
        CollectOne();
    }
}

void WorkerPool::Start(Job job) {
    int ends[2];
    // Without this, text still buffered here would be copied into the child and could be printed
    // twice.
    std::fflush(nullptr);
    job.process = pipe(ends) == 0 ? fork() : -1;
    if (job.process < 0) throw Error("cannot start a worker");
    if (job.process == 0) {
        _exit(Serve(job.work, ends[1]));
    }
    // The child must hold the only write end, or read would never report the end of the answer.
    close(ends[1]);
    job.pipe = ends[0];
    m_running.push_back(std::move(job));
}

void WorkerPool::CollectOne() {
    std::vector<pollfd> pipes;
    pipes.reserve(m_running.size());
    for (const Job& job : m_running) pipes.push_back({job.pipe, POLLIN, 0});
    if (poll(pipes.data(), pipes.size(), -1) <= 0) return;
    const auto ready = m_running.begin() + (std::ranges::find_if(pipes, &pollfd::revents) - pipes.begin());

    char buffer[4096];
    if (const ssize_t count = read(ready->pipe, buffer, sizeof buffer); count > 0) {
        ready->answer.append(buffer, count);
        return;
    }
    // Moved out first, since erase invalidates ready.
    const Job job = std::move(*ready);
    m_running.erase(ready);
    close(job.pipe);
    int status = 0;
    waitpid(job.process, &status, 0);
    // A non-zero exit status or a signal drops even a partly received answer.
    job.done(status == 0 ? std::optional(job.answer) : std::nullopt);
}

}  // namespace vireo::levels
