#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Input.h"

namespace vireo {

/// Something that a tap turns on and off. Its tag also gives the object an `Image`.
class Toggle : public Component, public ClickHandler {
    COMPONENT(Toggle, Component, isOn, interactable, onSprite, offSprite, knob)

public:
    static constexpr bool kIsWidget = true;
    static constexpr const char* kCompanion = "Image";

    /// Setting the field tells nobody; `SetOn` does.
    bool isOn = false;
    bool interactable = true;
    Sprite onSprite, offSprite;
    /// Slides to the right end when on.
    OptionalRef<Object> knob;
    Signal<bool> changed;

    void SetOn(bool on);
    void OnPointerClick(const PointerEvent&) override;

private:
    void Start() override { Show(0); }
    void LateUpdate() override;
    void Show(float seconds);

    bool m_shownOn = false;
};

}  // namespace vireo
