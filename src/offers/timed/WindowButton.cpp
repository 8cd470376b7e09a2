#include "offers/timed/WindowButton.h"

namespace vireo {

DEFINE_COMPONENT(WindowButton)

void WindowButton::Start() {
    if (!Window()) {
        Window() = NewWindow();
        VideoManager::SaveData();
    }
    OfferButton::Start();
    if (SecondsLeft() <= 0) return Finish(LingerWhenLate());
    // These buttons have forms of their own and show the last second too, so they take the label over.
    m_ticking = Every(1, 1, &WindowButton::OnTimer);
    OnTimer();
}

void WindowButton::OnTimer() {
    const int64_t seconds = SecondsLeft();
    if (seconds < 0) return Finish(kLingerSeconds);
    m_timer->ShowText(Format(seconds));
}

void WindowButton::Finish(float linger) {
    m_ticking.Cancel();
    m_timer->ShowText("Finish");
    m_button->SetInteractable(false);
    DestroyAfter(linger);
}

}  // namespace vireo
