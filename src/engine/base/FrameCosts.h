#pragma once

#include <string>
#include <vector>

namespace vireo {

/// The processor time that the calling thread has had, in milliseconds.
double ThreadCpuMs();

/// Where the main thread's processor time goes within a frame, stage by stage, for the benchmarks. Nothing is counted
/// until `Record` is called; then each stage costs two reads of the thread's clock.
namespace FrameCosts {

struct Cost {
    std::string stage;
    double ms = 0;
    int times = 0;
};

/// Counts on this thread from now on, until the app ends.
void Record();
/// Forgets what was counted so far, as a frame begins.
void NewFrame();
/// What was counted since `NewFrame`, costliest first. Each stage counts its own time, without that of the stages
/// that it holds.
std::vector<Cost> Costliest();
/// "scene load 3.1, Start MainControl 2.0, …": the first `count` stages, in milliseconds.
std::string Describe(const std::vector<Cost>& costs, size_t count);

}  // namespace FrameCosts

/// Counts the processor time of its scope as a stage: `what`, or `what` and `detail` (such as "Start" and a class).
/// Both must outlive the app, as string literals and class names do.
class CostStage {
public:
    explicit CostStage(const char* what, const char* detail = nullptr);
    ~CostStage();
    CostStage(const CostStage&) = delete;
    CostStage& operator=(const CostStage&) = delete;

private:
    struct CostLog* m_log;
    size_t m_index = 0;
    double m_start = 0, m_inner = 0;
    CostStage* m_outer = nullptr;
};

}  // namespace vireo
