#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"

namespace vireo {

/// Shrinks a button's object itself while it is pressed, where `Button::pressScale` only changes how it is drawn.
class ButtonTran : public Component, public PressHandler {
    COMPONENT(ButtonTran, Component, scale)

    void Awake() override {
        localScale = Scale();
        if (const Ref<Button> button = GetComponent<Button>()) button->pressScale = 1;
    }

    void OnPointerDown(const PointerEvent&) override {
        if (IsInteractable()) Tween(this).Scale(localScale * scale, 0.1f);
    }

    void OnPointerUp(const PointerEvent&) override {
        if (!IsInteractable()) return;
        KillTweens();
        SetScale(localScale);
    }

    bool IsInteractable() const {
        const Ref<Button> button = GetComponent<Button>();
        return button && button->interactable;
    }

    float scale = 0.92f;
    Vec2 localScale{1, 1};
};
DEFINE_COMPONENT(ButtonTran)

}  // namespace vireo
