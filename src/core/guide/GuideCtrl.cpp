/*
 * Runs one tutorial overlay from creation to its end. A caller creates it, gives it a text or a
 * callback, cuts holes, and points with the hand or the arrow. A tap on the target button closes
 * it, as does a tap on the overlay itself once `Show` has allowed that; both go through `Close`,
 * which runs the callback set last. The skip button takes its own way out and leaves that callback
 * alone.
 */
#include "core/guide/GuideCtrl.h"

#include "core/widgets/Utils.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace vireo {
namespace {

struct Gesture {
    HandDirection direction;
    const char* clip;
    Vec2 offset;
};
constexpr Gesture kGestures[] = {
    {HandDirection::Left, "left", {120, -180}},   {HandDirection::Down, "down", {130, -100}},
    {HandDirection::Right, "right", {120, -180}}, {HandDirection::Up, "up", {120, -180}},
    {HandDirection::Click, "click", {80, -110}},
};

void ShowAt(const Ref<Object>& object, Vec2 position, Vec2 size) {
    object->SetActive(true);
    object->SetLocalPosition(position);
    object->SetSize(size);
}

}  // namespace

DEFINE_COMPONENT(GuideCtrl)

Ref<GuideCtrl> GuideCtrl::Create(const Ref<Object>& parent) {
    return Instantiate<GuideCtrl>("guide/GuideMaskPanel", parent);
}

void GuideCtrl::Awake() {
    m_targetBtn->OnClick(this, &GuideCtrl::Close);
    m_skipBtn->OnClick(this, &GuideCtrl::OnSkipClick);
    const Vec2 skipAt = m_skipBtn->LocalPosition();
    // The lowest centre that keeps the whole button on the canvas, measured from the middle. With
    // a canvas 1000 high and a button 80 high it is -460. A button at -400 and a factor of 0.8
    // would land at -500, so it stops at -460.
    const float lowest = (m_skipBtn->Size().y - Screen::kCanvasHeight) / 2;
    m_skipBtn->SetLocalPosition({skipAt.x, std::max(skipAt.y / Screen::NarrowFactor(), lowest)});
}

void GuideCtrl::Start() {
    Tween(m_panel).Fade(0.75f, 0.2f);
}

void GuideCtrl::SetTxt(std::string text, Action onClosed) {
    m_contentText->SetText(std::move(text));
    m_callBack = std::move(onClosed);
}

void GuideCtrl::Show(bool isTap, Vec2 framePosition) {
    m_showTap = isTap;
    m_kuangBg->SetLocalPosition(framePosition);
    Utils::PopScale4(m_kuangBg, 0.4f, Screen::NarrowFactor(), 0.3f);
    // The panel has to catch touches for a tap anywhere to count. Without `isTap` its setting
    // stays as the caller left it.
    if (isTap) SetPanelRaycastTarget(true);
}

void GuideCtrl::ShowNoFrame(Action onClosed) {
    SetPanelRaycastTarget(true);
    // Takes back what an earlier `Show(true)` allowed, so that a tap on the dark panel no longer
    // closes the overlay.
    m_showTap = false;
    m_kuangBg->SetActive(false);
    m_callBack = std::move(onClosed);
}

void GuideCtrl::HidePanelBg() {
    m_kuangBg->SetActive(false);
    m_panel->SetEnabled(false);
}

Ref<Object> GuideCtrl::AddHole(Vec2 position) {
    const Ref<Object> hole = Clone(m_ceil, m_maskRoot);
    hole->SetActive(true);
    hole->SetLocalPosition(position);
    return hole;
}

void GuideCtrl::AddCeil(Vec2 position) {
    AddHole(position);
}

void GuideCtrl::AddCeilRect(Vec2 position, Vec2 size) {
    AddHole(position)->SetSize(size);
}

// Moves the template hole itself instead of a clone, so a second call shifts the same hole and its
// button.
void GuideCtrl::AddCeilRectAndClick(Vec2 position, Vec2 size) {
    ShowAt(m_ceil, position, size);
    ShowAt(m_targetBtn, position, size);
}

void GuideCtrl::SetHandPos(Vec2 position, HandDirection direction) {
    m_handObj->SetActive(true);
    m_handObj->SetAsLastSibling();
    for (const Gesture& gesture : kGestures) {
        if (gesture.direction != direction) continue;
        m_handObj->GetComponentInChildren<Skeleton>(true)->Play(gesture.clip, true);
        // A click at (100, 200) puts the hand at (180, 90).
        m_handObj->SetLocalPosition(position + gesture.offset);
    }
}

void GuideCtrl::SetJiantou(Vec2 worldPosition) {
    SetJiantouLocal(m_jiantouObj->Parent()->WorldToLocal(worldPosition));
}

void GuideCtrl::SetJiantouLocal(Vec2 position) {
    m_handObj->SetActive(false);
    m_jiantouObj->SetActive(true);
    m_jiantouObj->SetLocalPosition(position);
    m_jiantouObj->SetAsLastSibling();
}

void GuideCtrl::SetSkipAction(Action onSkip) {
    m_skipBack = std::move(onSkip);
    m_skipBtn->SetActive(true);
}

void GuideCtrl::OnSkipClick() {
    // Runs before `Destroy`, whereas `Close` destroys first and then calls back.
    if (const Action skip = m_skipBack) skip();
    Destroy();
}

void GuideCtrl::OnPointerClick(const PointerEvent&) {
    if (m_showTap) Close();
}

void GuideCtrl::Close() {
    // `Destroy` comes before the callback, so a second tap, or a close from inside the callback,
    // ends here and the callback runs once.
    if (IsDoomed()) return;
    Destroy();
    // From a copy: the callback may set the next one.
    if (const Action closed = m_callBack) closed();
}

}  // namespace vireo
