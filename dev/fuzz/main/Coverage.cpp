// Joins g++'s coverage calls to libFuzzer, which expects clang's counters. Nothing here may be instrumented, so it uses
// no inline function that an instrumented file could supply.

#include "fuzz/main/Coverage.h"

#include <cstdint>

namespace {

constexpr int kCounterBits = 17;
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] alignas(64) uint8_t counters[1 << kCounterBits];

/// libFuzzer clears the counters for each input; these stay.
bool wasReached[1 << kCounterBits];

}  // namespace

int vireo::fuzz::CountReachedBlocks() {
    int count = 0;
    for (const bool reached : wasReached) count += reached;
    return count;
}

// The linker and the instrumentation choose these names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

extern const char __executable_start;

/// Called at the start of every basic block. The address is taken from the program's start, to be the same in each run.
void __wrap___sanitizer_cov_trace_pc() {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    const auto block =
        reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(&__executable_start);
    const uint64_t slot = block * kGoldenRatio >> (64 - kCounterBits);
    counters[slot] += counters[slot] != UINT8_MAX;
    wasReached[slot] = true;
}

// libFuzzer makes no use of comparisons of real numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
// NOLINTEND(bugprone-reserved-identifier)
