#pragma once

#include "core/save/VideoManager.h"
#include "engine/base/Required.h"
#include "offers/shared/OfferButton.h"

namespace vireo {

/// The button of an offer that runs for a saved number of seconds. At the end it reads "Finish" for a while, and goes.
class WindowButton : public OfferButton {
    COMPONENT(WindowButton, OfferButton)

protected:
    void Start() override;

private:
    virtual std::optional<VideoStep>& Window() = 0;
    /// Opened when the button starts without one.
    virtual VideoStep NewWindow() const = 0;
    virtual std::string Format(int64_t seconds) const = 0;
    /// How long it stays when the window was over before it started.
    virtual float LingerWhenLate() const { return kLingerSeconds; }

    int64_t SecondsLeft() override { return Required(Window(), "the offer's window").SecondsLeft(); }
    void OnTimeUp() override {}
    void OnTimer();
    void Finish(float linger);

    static constexpr float kLingerSeconds = 5;
    Timer m_ticking;
};

}  // namespace vireo
