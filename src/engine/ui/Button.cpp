/*
 * Turns pointer events into the `pressed` and `clicked` signals and keeps the press state from
 * which the drawn scale is worked out. The action named in `onClick` is looked up once, in
 * `Awake`, and then joins the same signal as listeners added in code.
 */
#include "engine/ui/Button.h"

#include "engine/base/Strings.h"

namespace vireo {

DEFINE_COMPONENT(Button)

float Button::DrawnScale() const {
    constexpr double kSeconds = 0.08;
    const float progress = Clamp01(static_cast<float>((Time::UnscaledNow() - m_changedAt) / kSeconds));
    return Lerp(1.f, pressScale, m_pressed ? progress : 1 - progress);
}

std::pair<Ref<Component>, Action> Button::FindClickAction() const {
    const size_t open = onClick.find('(');
    const std::string name = onClick.substr(0, open);
    // "Select(2)" has `open` at 6 and size 9, so one character from 7 on is parsed. Without a
    // bracket the argument is 0.
    const int argument = open == onClick.npos ? 0 : ParseInt(onClick.substr(open + 1, onClick.size() - open - 2));
    for (Ref<Object> object = this; object; object = object->Parent()) {
        for (const auto& component : object->ComponentList()) {
            if (Action action = component->FindAction(name, argument)) return {component.get(), action};
        }
    }
    throw Error("no component at or above the button has the action {}", name);
}

void Button::Validate() {
    if (!onClick.empty()) FindClickAction();
}

void Button::Awake() {
    if (onClick.empty()) return;
    const auto [owner, action] = FindClickAction();
    clicked.Add(owner, action);
}

void Button::OnDisable() {
    m_pressed = false;
    // A time well past, so progress clamps to 1 and the button is drawn at full size at once.
    m_changedAt = -1;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    m_pressed = true;
    m_changedAt = Time::UnscaledNow();
    pressed();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(m_pressed, false)) m_changedAt = Time::UnscaledNow();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) clicked();
}

}  // namespace vireo
