#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// Holds back the taps of a control that has just come in, and lets that be seen: the control stands dimmed while it
/// refuses them, and lights up when it starts to take them. It sits on the object whose click handler takes the taps;
/// `Input::TakesTaps` and the driver's `until tappable` heed it.
class TapLock : public Component {
    COMPONENT(TapLock, Component)

public:
    /// How much of itself a held control shows.
    static constexpr float kDimmed = 0.45f;
    static constexpr float kLightSeconds = 0.15f;

    /// `control`, a click handler's object, refuses taps for `seconds` from now. What dims is `shown`: the control
    /// itself unless the player reads another object as it, such as "Tap to claim" on a screen that takes the tap.
    static void Hold(const Ref<Object>& control, float seconds, Ref<Object> shown = {});
    bool IsHolding() const { return m_holding; }

private:
    void LightUp();

    bool m_holding = false;
    Ref<CanvasGroup> m_look;
    Timer m_release;
    Tween m_lighting;
};

}  // namespace vireo
