#pragma once

namespace vireo {

/// Discards standard error for as long as it lives. System libraries print there while they probe for devices, which
/// would bury the game's own one-line messages.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved;
};

}  // namespace vireo
