#pragma once

#include <string>

#include "bench/Probes.h"
#include "engine/base/Containers.h"

namespace vireo::bench {

/// Another program of this build, running. It is killed when this ends.
class Process {
public:
    Process(const std::string& program, List<std::string> arguments, const std::string& outputFile = "/dev/null");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    double AgeMs() const { return m_age.Wall(); }
    bool HasEnded();
    /// Throws unless it succeeds.
    void Wait();

private:
    std::string m_program;
    Stopwatch m_age;
    int m_id = 0;
};

}  // namespace vireo::bench
