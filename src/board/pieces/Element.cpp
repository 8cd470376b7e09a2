/*
 * Holds a board piece's identity (cell, colour or kind, picture) and leaves what unfolds over time
 * to its state machine. Awake enters Idle and registers for frame updates, which reach the machine
 * only while m_idling is false. Requests made through SetCurState may be refused or postponed,
 * while the states themselves switch through the manager directly. Pointer events go straight to
 * the idle state, whatever the current one is.
 */
#include "board/pieces/Element.h"

#include "board/pieces/ElementSpecialCtrl.h"
#include "board/pieces/ElementStates.h"
#include "core/save/SaveManager.h"

namespace vireo {
namespace {

constexpr Vec2 kSpecialPictureSize{92, 92};

}  // namespace

DEFINE_COMPONENT(Element)

Element::Element() : manager(std::make_unique<FSMElementManager>(*this)) {}

Element::~Element() = default;

void Element::Awake() {
    manager->SwitchTo(FSMElementState::Idle);
    if (const auto updates = UpdateManager::Instance()) updates->Register(this);
}

void Element::OnDestroy() {
    m_isDestroy = true;
    if (const auto updates = UpdateManager::Instance()) updates->Unregister(this);
}

// Colours count from 1, so t = 1 shows m_elementSps[0]; 0 would index before the list.
void Element::Init(int r, int c, int t) {
    SetCell(r, c);
    m_type = t;
    m_texture->SetSprite(m_elementSps[t - 1]);
}

void Element::InitSpecial(int r, int c, SpecialType stype) {
    SetCell(r, c);
    SetSpectial(stype);
}

// Serves a fresh piece and, during a build, a colour piece that stays in its cell. Type 0 takes it
// out of the colours, and an earlier face is destroyed before the new one is made.
void Element::SetSpectial(SpecialType spType) {
    m_specialType = spType;
    m_type = 0;
    m_kind = kSpecialKind;
    const bool isSuperBall = spType == SpecialType::Color_Clear && SaveManager::GetGameProgress().superball_open;
    m_texture->SetSprite(isSuperBall ? Sprite::Load("element/super_lightball") : m_specialSps[Code(spType) - 1]);
    m_texture->SetSize(kSpecialPictureSize);
    m_texture->SetEnabled(false);

    if (m_specialCtrl) m_specialCtrl->Destroy();
    const std::string face = isSuperBall ? "board/superBallFace" : fmt::format("board/face{}", Code(spType));
    m_specialCtrl = Instantiate<ElementSpecialCtrl>(face, m_texture);
}

void Element::FallEnd() {
    if (m_specialCtrl) m_specialCtrl->SetIdle();
}

void Element::Tint(Color tint) {
    for (const Ref<Graphic>& graphic : Child(0)->GetComponentsInChildren<Graphic>(true)) graphic->color = tint;
}

void Element::StartDelayAction(float delaytime, Action action) {
    DelayEvent = std::move(action);
    // A copy runs, since the action may start another delay.
    After(delaytime, [this] { Action{DelayEvent}(); });
}

void Element::SetCurState(FSMElementState state) {
    if (m_stoping || state == GetCurrState()) return;
    if (state == FSMElementState::Falling) {
        // A fall asked for in mid-swap is only noted here; SwapEnd asks for it again.
        if (m_swaping) m_willFalling = true;
        if (m_swaping || !IsIdleStatus()) return;
    }
    manager->SwitchTo(state);
}

FSMElementState Element::GetCurrState() const {
    const auto* state = manager->CurrentState();
    return state ? state->ClassState() : FSMElementState::Null;
}

void Element::Clear(float clearTime) {
    m_clearTime = clearTime;
    SetCurState(FSMElementState::Clear);
}

void Element::SetCombine(int taget_row, int target_col) {
    if (m_combining) return;
    m_combining = true;
    m_combineVec = {taget_row, target_col};
}

float Element::GetVelocity() const {
    return manager->falling.GetVelocity();
}

void Element::SetVelocity(float dt) {
    manager->falling.SetVelocity(dt);
}

void Element::SetMaskMaterial(const Ref<Object>& area) {
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) graphic->clipTo = area;
}

Tween& Element::StartMotion() {
    StopMotion();
    return m_motion = Tween(this);
}

// A bounce killed halfway would leave the piece squashed, so the scale goes back to 1; the
// position is left to whoever stops the motion.
void Element::StopMotion() {
    if (!m_motion.IsRunning()) return;
    m_motion.Kill();
    SetScale(1);
}

void Element::SwapEnd() {
    // Must come before the fall is asked for, or SetCurState would only note it again.
    m_swaping = false;
    if (std::exchange(m_willFalling, false)) SetCurState(FSMElementState::Falling);
}

void Element::OnUpdate() {
    // Falling is the only state with work to do in a frame.
    if (!m_idling) manager->Update();
}

void Element::OnPointerDown(const PointerEvent& eventData) {
    manager->idle.OnPointerDownEvent(eventData);
}

void Element::OnDrag(const PointerEvent& eventData) {
    manager->idle.OnPointerDrogEvent(eventData);
}

void Element::OnPointerUp(const PointerEvent&) {
    manager->idle.OnPointerUpEvent();
}

}  // namespace vireo
