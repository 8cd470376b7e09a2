/*
 * Measures the processor time of nested stages on the one thread that is recording. A stage looks
 * up the log when it is constructed and makes itself the innermost; when destroyed it books its
 * time, less that of the stages inside it, and hands the place back. Stages must therefore end in
 * the reverse order of their start, as scopes do.
 */
#include "engine/base/FrameCosts.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <thread>
#include <utility>

#include "engine/base/AppLocal.h"

namespace vireo {

struct CostLog {
    std::thread::id thread;
    /// Keyed by the addresses of the two names, which are few and live as long as the app.
    std::map<std::pair<const char*, const char*>, size_t> indices;
    // Runs parallel to `costs`: the positions kept in `indices` are valid in both.
    std::vector<std::pair<const char*, const char*>> names;
    std::vector<FrameCosts::Cost> costs;
    CostStage* innermost = nullptr;
};

double ThreadCpuMs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

namespace {

// Null until `Record` has been called, and null on every thread but the one that called it last,
// so stages elsewhere leave the log alone.
CostLog* Recording() {
    CostLog* log = ExistingAppLocal<CostLog>();
    return log && log->thread == std::this_thread::get_id() ? log : nullptr;
}

}  // namespace

namespace FrameCosts {

void Record() {
    AppLocal<CostLog>().thread = std::this_thread::get_id();
}

void NewFrame() {
    if (CostLog* log = Recording()) {
        // Only the figures are cleared. The entries stay, because `indices` and any stage still
        // open refer to them by position.
        for (Cost& cost : log->costs) cost.ms = 0, cost.times = 0;
    }
}

std::vector<Cost> Costliest() {
    CostLog* log = Recording();
    if (!log) return {};
    // The same name may have two addresses, one in each file that uses it.
    std::map<std::string, Cost> byName;
    for (size_t i = 0; i < log->costs.size(); ++i) {
        // Entries outlive the frame in which they were made, so a stage that has not ended in this
        // one is still listed with zero times.
        if (!log->costs[i].times) continue;
        const auto [what, detail] = log->names[i];
        const std::string name = detail ? fmt::format("{} {}", what, detail) : what;
        Cost& cost = byName[name];
        cost.stage = name;
        cost.ms += log->costs[i].ms;
        cost.times += log->costs[i].times;
    }
    std::vector<Cost> costs;
    costs.reserve(byName.size());
    for (auto& [name, cost] : byName) costs.push_back(std::move(cost));
    std::ranges::sort(costs, std::greater(), &Cost::ms);
    return costs;
}

std::string Describe(const std::vector<Cost>& costs, size_t count) {
    std::string text;
    for (size_t i = 0; i < std::min(count, costs.size()); ++i) {
        text += fmt::format("{}{} {:.1f}", i ? ", " : "", costs[i].stage, costs[i].ms);
        if (costs[i].times > 1) text += fmt::format(" ({}×)", costs[i].times);
    }
    return text;
}

}  // namespace FrameCosts

CostStage::CostStage(const char* what, const char* detail) : m_log(Recording()) {
    if (!m_log) return;
    // The size is the position that a new entry is about to take; a pair already known keeps its
    // old one.
    const auto [found, added] = m_log->indices.try_emplace({what, detail}, m_log->costs.size());
    if (added) {
        m_log->names.emplace_back(what, detail);
        m_log->costs.emplace_back();
    }
    m_index = found->second;
    m_outer = std::exchange(m_log->innermost, this);
    m_start = ThreadCpuMs();
}

CostStage::~CostStage() {
    if (!m_log) return;
    const double spent = ThreadCpuMs() - m_start;
    FrameCosts::Cost& cost = m_log->costs[m_index];
    // A stage of 5 ms that held one of 2 ms books 3 here, yet reports the full 5 to its own outer
    // stage below, which takes them off in turn.
    cost.ms += spent - m_inner;
    ++cost.times;
    m_log->innermost = m_outer;
    if (m_outer) m_outer->m_inner += spent;
}

}  // namespace vireo
