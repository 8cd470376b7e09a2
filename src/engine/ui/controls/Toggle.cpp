/*
 * Holds an on-off state and makes the picture follow it. LateUpdate compares `isOn` with the state
 * last shown, so setting the field directly also moves the knob.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"

namespace vireo {

DEFINE_COMPONENT(Toggle)

constexpr float kSlideSeconds = 0.12f;

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) changed(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetOn(!isOn);
}

void Toggle::LateUpdate() {
    if (m_shownOn != isOn) Show(kSlideSeconds);
}

void Toggle::Show(float seconds) {
    m_shownOn = isOn;
    if (const Ref<Image> image = GetComponent<Image>(); image && onSprite) image->sprite = isOn ? onSprite : offSprite;
    if (!knob) return;
    // Offsets from the middle: a knob of 40 on a track of 100 rests at -30 or 30.
    const float reach = (LocalRect().Size().x - knob->LocalRect().Size().x) / 2;
    const Vec2 end(isOn ? reach : -reach, knob->AnchoredPosition().y);
    // A second tap during a slide must not leave two tweens pulling the knob apart.
    knob->KillTweens();
    if (seconds == 0) return knob->SetAnchoredPosition(end);
    Tween(knob).MoveAnchored(end, seconds).Unscaled();
}

}  // namespace vireo
