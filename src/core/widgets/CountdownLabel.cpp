/*
 * Asks the caller's function for the seconds left on a one-second timer, and writes them out until
 * none remain.
 */
#include "core/widgets/CountdownLabel.h"

namespace vireo {

DEFINE_COMPONENT(CountdownLabel)

void CountdownLabel::Run(std::function<int64_t()> secondsLeft, Action onEnd) {
    Stop();
    m_secondsLeft = std::move(secondsLeft);
    m_onEnd = std::move(onEnd);
    // Set before the first `Tick`, which may find the time already over and has to be able to
    // cancel the timer.
    m_ticking = Every(1, 1, &CountdownLabel::Tick);
    Tick();
}

void CountdownLabel::RunUntil(DateTime end, Action onEnd) {
    Run([end] { return SecondsUntil(end); }, std::move(onEnd));
}

void CountdownLabel::ShowText(std::string text) {
    Stop();
    m_timeText->SetText(std::move(text));
}

void CountdownLabel::Tick() {
    const int64_t seconds = m_secondsLeft();
    if (asClock && seconds > kSecondsPerHour) return m_timeText->SetText(FormatHours(seconds));
    if (seconds > 0) return m_timeText->SetText(FormatCountdown(seconds));
    ShowText(finishText);
    // Taken out first: it may run the label again.
    if (const Action onEnd = std::exchange(m_onEnd, {})) onEnd();
}

}  // namespace vireo
