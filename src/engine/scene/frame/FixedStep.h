#pragma once

#include <cmath>

namespace vireo {

/// Cuts frames of any length into steps of one length, for a simulation that must not depend on the frame rate.
class FixedStep {
public:
    static constexpr float kSeconds = 0.02f;

    /// How many steps are due after that much more time.
    int Advance(float seconds) {
        m_pending += seconds;
        const float steps = std::floor(m_pending / kSeconds);
        m_pending -= steps * kSeconds;
        return static_cast<int>(steps);
    }

private:
    float m_pending = 0;
};

}  // namespace vireo
