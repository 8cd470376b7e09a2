/*
 * Ties a button, a countdown label and a red dot together, and passes taps and the end of the
 * countdown to virtual methods that a subclass can override.
 */
#include "core/widgets/MapButton.h"

#include "core/audio/AudioManger.h"

namespace vireo {

DEFINE_COMPONENT(MapButton)

void MapButton::Start() {
    m_button->OnClick(this, [this] {
        AudioManger::PlayButtonSound();
        OnTap();
    });
    RunCountdown();
}

void MapButton::RunCountdown() {
    m_timer->Run([this] { return SecondsLeft(); }, [this] { OnTimeUp(); });
}

void MapButton::ShowDot(bool shown) {
    m_redDot->SetActive(shown);
    m_dotText->SetText("!");
}

void MapButton::ShowDotCount(int count) {
    // A count of zero or less hides the dot, though its text is still set.
    m_redDot->SetActive(count > 0);
    m_dotText->SetText(count);
}

}  // namespace vireo
