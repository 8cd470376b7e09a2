#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Input.h"

namespace vireo {

/// Something to tap. Its tag also gives the object an `Image`; with no sprite that is invisible.
class Button : public Component, public PressHandler, public ClickHandler {
    COMPONENT(Button, Component, interactable, pressScale, greyWhenDisabled, disabledSprite, onClick)

public:
    static constexpr bool kIsWidget = true;
    static constexpr const char* kCompanion = "Image";

    /// When off, the button still blocks taps but does nothing.
    bool interactable = true;
    /// How it is drawn while pressed; the object's own scale is left alone.
    float pressScale = 0.92f;
    /// Greys it and its children while not interactable, unless `disabledSprite` stands in for its picture.
    bool greyWhenDisabled = true;
    Sprite disabledSprite;
    /// In a template: a method that a component at or above the button lists in `ACTIONS`, "Close" or "Select(2)".
    std::string onClick;
    Signal<> clicked;
    /// At the touch, in its frame, before the click that its release may give.
    Signal<> pressed;

    /// `OnClick(this, &Screen::Buy)` or `OnClick(this, [this] { Select(2); })`
    template <class T, class Listener>
    void OnClick(const T& owner, Listener listener) {
        clicked.Add(owner, std::move(listener));
    }
    template <class T, class Listener>
    void OnPress(const T& owner, Listener listener) {
        pressed.Add(owner, std::move(listener));
    }
    void SetInteractable(bool on) { interactable = on; }
    float DrawnScale() const;

    void Validate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    bool TakesTaps() const override { return interactable; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::pair<Ref<Component>, Action> FindClickAction() const;

    bool m_pressed = false;
    double m_changedAt = -1;
};

}  // namespace vireo
