/*
 * Shows one guide step at a time by moving the objects to be touched into the overlay and later
 * putting them back. PointAt and ShowDrag both start with Say, which hides the previous step, and
 * then Lift their objects, noting parent and sibling index in m_lifted. Hide works that list off
 * from its end. Begin has to run before the first step.
 */
#include "minigames/shared/BoardGuide.h"

#include "core/base/Global.h"
#include "engine/scene/Screen.h"

namespace vireo {
namespace {
constexpr Vec2 kDragFramePosition{0, -50};
}

void BoardGuide::Begin() {
    gradeTip = GuideCtrl::Create(Global().UIRoot2);
}

void BoardGuide::MoveInto(const Ref<Object>& layer) {
    gradeTip->SetParent(layer);
}

void BoardGuide::PointAt(const Ref<Object>& control, float arrowOffset, std::string text, Vec2 framePosition) {
    Say(std::move(text), framePosition);
    // Has to come before the position is read: LocalPosition is relative to the parent, and the
    // lift makes that the overlay.
    Lift(control);
    gradeTip->SetJiantouLocal(control->LocalPosition() + Vec2(0, arrowOffset * Screen::NarrowFactor()));
    gradeTip->SetJiantouRotation(arrowOffset > 0 ? 180 : 0);
}

void BoardGuide::ShowDrag(const Ref<Object>& from, const Ref<Object>& to, HandDirection direction, std::string text) {
    Say(std::move(text), kDragFramePosition);
    Lift(from);
    Lift(to);
    gradeTip->m_jiantouObj->SetActive(false);
    gradeTip->SetHandPos(from->LocalPosition(), direction);
}

void BoardGuide::LightCells(float size) {
    // Needs a filled m_lifted, so it follows PointAt or ShowDrag; the Hide of the next step clears
    // the mask again.
    for (const Lifted& lifted : m_lifted)
        gradeTip->AddCeilRect(lifted.object->LocalPosition(), Vec2(size * Screen::NarrowFactor()));
}

void BoardGuide::Hide() {
    if (!gradeTip) return;
    // Goes backwards because each index was taken after the earlier lifts: neighbours at 2 and 3
    // are both noted as 2, and their order returns only if the later one goes back first.
    for (; !m_lifted.empty(); m_lifted.pop_back()) {
        const Lifted& lifted = m_lifted.back();
        // An item may have been picked up, and put back, meanwhile.
        if (!lifted.object || !lifted.object->IsWithin(gradeTip)) continue;
        lifted.object->SetParent(lifted.gradeParent);
        lifted.object->SetSiblingIndex(lifted.siblingIndex);
    }
    gradeTip->ClearMask();
    gradeTip->SetActive(false);
}

void BoardGuide::End() {
    if (gradeTip) gradeTip->Destroy();
}

void BoardGuide::Say(std::string text, Vec2 framePosition) {
    Hide();
    gradeTip->SetActive(true);
    gradeTip->SetTxt(std::move(text));
    gradeTip->Show(false, framePosition);
    gradeTip->SetPanelRaycastTarget(true);
}

void BoardGuide::Lift(const Ref<Object>& object) {
    m_lifted.push_back({object, object->Parent(), object->SiblingIndex()});
    object->SetParent(gradeTip);
}

}  // namespace vireo
