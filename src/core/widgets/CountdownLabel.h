#pragma once

#include "core/base/Countdown.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Shows the time left in the usual three forms, once a second, also while hidden. The kit's `<Countdown>` carries one.
class CountdownLabel : public Component {
    COMPONENT(CountdownLabel, Component, m_timeText, finishText, asClock)

public:
    std::string finishText = "Finish";
    /// Above an hour, "03:20:41" in place of "3h 20m".
    bool asClock = false;

    /// Asks `secondsLeft` now and at every tick. At 0 or below it stops, shows `finishText` and runs `onEnd`.
    /// The callbacks may capture the screen that the label belongs to.
    void Run(std::function<int64_t()> secondsLeft, Action onEnd = {});
    void RunUntil(DateTime end, Action onEnd = {});
    void Stop() { m_ticking.Cancel(); }
    /// Stops, and shows this instead.
    void ShowText(std::string text);

private:
    void Tick();

    Ref<Text> m_timeText;
    std::function<int64_t()> m_secondsLeft;
    Action m_onEnd;
    Timer m_ticking;
};

}  // namespace vireo
