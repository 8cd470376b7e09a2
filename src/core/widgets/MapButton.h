#pragma once

#include "core/widgets/CountdownLabel.h"
#include "engine/ui/Button.h"

namespace vireo {

/// Base of an event's or offer's button on the map, on the kit's `<SideButton>`: a countdown, a red dot and a tap.
/// A subclass that overrides `Start` calls this one's.
class MapButton : public Component {
    COMPONENT(MapButton, Component, m_button, m_timer, m_redDot, m_dotText)

protected:
    void Start() override;

    /// Asked once a second.
    virtual int64_t SecondsLeft() = 0;
    /// After the click's sound.
    virtual void OnTap() = 0;
    /// The countdown has stopped and reads "Finish".
    virtual void OnTimeUp() { SetActive(false); }

    /// Starts the countdown again after it has stopped.
    void RunCountdown();
    /// A dot with "!".
    void ShowDot(bool shown);
    /// A dot with the number, hidden at 0.
    void ShowDotCount(int count);

    Ref<Button> m_button;
    Ref<CountdownLabel> m_timer;
    Ref<Object> m_redDot;
    Ref<Text> m_dotText;
};

}  // namespace vireo
