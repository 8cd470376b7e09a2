#pragma once

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

// Clocks and gauges. The bare loop uses them too, so nothing here needs the engine.

namespace vireo::bench {

/// Milliseconds since it was made.
class Stopwatch {
public:
    double Wall() const { return Read(CLOCK_MONOTONIC) - m_wall; }
    /// The time that this thread has had a processor, which other programs hardly change.
    double Cpu() const { return Read(CLOCK_THREAD_CPUTIME_ID) - m_cpu; }

private:
    static double Read(clockid_t clock) {
        timespec now;
        clock_gettime(clock, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    double m_wall = Read(CLOCK_MONOTONIC), m_cpu = Read(CLOCK_THREAD_CPUTIME_ID);
};

inline double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 50);
}

/// The most memory that this process has had resident.
inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace vireo::bench
