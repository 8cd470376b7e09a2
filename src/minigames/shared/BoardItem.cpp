#include "minigames/shared/BoardItem.h"

#include "engine/Engine.h"

namespace vireo {

DEFINE_COMPONENT(BoardItem)

void BoardItem::PulseFrame(float delay) {
    selectObj->SetActive(true);
    Tween(selectObj).Wait(delay).Scale(1.1f, 0.1f).Then().Scale(1, 0.1f);
}

void BoardItem::AnswerRelease() {
    if (!selectObj->IsActiveSelf()) return PulseFrame(0.1f);
    PulseFrame();
    Tween(iconImage).Jump({0, 0}, 10, 0.2f);
}

void BoardItem::Pop(const Ref<Object>& object, float rest, float peak) {
    Tween(object).Scale(peak * rest, 0.15f).Then().Scale(0.95f * rest, 0.15f).Then().Scale(rest, 0.1f);
}

void BoardItem::Grip(const PointerEvent& event) {
    isDragging = true;
    // From the press, so that the item does not lag by the distance that it takes to recognise a drag.
    dragOffset = WorldPosition() - Screen::ToWorld(event.pressPosition);
    selectObj->SetActive(false);
    SetAsLastSibling();
}

Vec2 BoardItem::PointerInWorld(const PointerEvent& event) {
    return Screen::ToWorld(event.position);
}

}  // namespace vireo
