/*
 * Swaps the descriptor itself rather than a stream, so what C libraries write is silenced too, and
 * restores it from a saved duplicate.
 */
#include "engine/base/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace vireo {

QuietStderr::QuietStderr() : m_saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (m_saved < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStderr::~QuietStderr() {
    if (m_saved < 0) return;
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
}

}  // namespace vireo
