#pragma once

#include <deque>

#include "engine/ui/Input.h"

namespace vireo {

/// The nearest object at or above `object` with a running `Handler`.
template <class Handler>
Ref<Object> FindHandler(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->ComponentList()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

/// Turns raw input into the handlers' events. Game code reaches it through Input.h.
class InputRouter {
public:
    static InputRouter& Get();

    /// Handles what has been posted, up to the first release: what a click creates must start before the next press.
    void Dispatch();
    void SetFocus(const Ref<Component>& component);

    std::deque<InputEvent> queue;
    PointerEvent pointer;
    Ref<Component> focus;
    bool began = false, ended = false, touching = false, quitRequested = false;

private:
    void Handle(const InputEvent& event);
    void Press();
    void Move(Vec2 position);
    void Release();
    void Wheel(const InputEvent& event);

    Ref<Object> m_pressTarget, m_clickTarget, m_dragTarget;
};

}  // namespace vireo
