/*
 * Gives popups their shared opening, covering and closing. A popup readies its panel as it wakes,
 * and gives way if another copy is open; each time it is enabled, it pops in. Closing either fades
 * the panel and then destroys the popup, or, when it covers another, shows that one and goes at
 * once. Short-lived shields catch stray taps whenever one screen takes another's place.
 */
#include "core/popup/BaseUI.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "engine/base/AppLocal.h"
#include "engine/ui/Layout.h"

namespace vireo {
namespace {

constexpr float kSmallScale = 0.9f;
constexpr float kLargeScale = 1.05f;
constexpr float kStepSeconds = 0.1f;
/// Longer than the gap between the taps of a quick double tap.
constexpr float kDoubleTapSeconds = 0.3f;

struct Replacing {
    bool isOpening = false;
};

/// Over the screen and everything in it, until it goes.
void ShieldFromTaps(const Ref<Object>& screen, float seconds) {
    const Ref<Object> shield = CreateObject("tapShield", screen);
    shield->SetSize(2.f * Screen::CanvasSize());
    shield->AddComponent<TouchArea>();
    shield->AddComponent<SwallowTouch>();
    // Keeps a layout on the screen from giving the shield a place among its items.
    shield->AddComponent<IgnoreLayout>();
    CallAfter(shield, seconds, [shield] { shield->Destroy(); });
}

}  // namespace

DEFINE_COMPONENT(BaseUI)
DEFINE_COMPONENT(SwallowTouch)

void BaseUI::Awake() {
    scale = Screen::NarrowFactor();
    bg = Find("bg");
    if (bg) {
        // Without this, a tap on the panel would pass up to the backdrop and close the popup.
        bg->GetOrAddComponent<SwallowTouch>();
        bg->GetOrAddComponent<CanvasGroup>();
        if (const Ref<Graphic> panel = bg->GetComponent<Graphic>()) panel->raycast = true;
    }
    // A discarded copy leaves before it can announce itself with `HideBtn`.
    if (UIManager::KeepsToTheOpenCopy(&GetObject())) return;
    Trigger(Event::HideBtn);
}

void BaseUI::OnEnable() {
    if (enableUiAni && bg) ShowUiAni(bg, 0, scale);
    if (AppLocal<Replacing>().isOpening) IgnoreSecondTap(this);
}

void BaseUI::OnPointerClick(const PointerEvent&) {
    if (isPointer) OnCloseEvent();
}

void BaseUI::OnCloseEvent() {
    if (std::exchange(isClosing, true)) return;
    AudioManger::PlayButtonSound();
    if (enableUiAni && bg) {
        HideUiAni(bg, 0, scale);
    } else {
        CloseAtOnce();
    }
}

void BaseUI::ShowUiAni(const Ref<Object>& node, float delay, float scale) {
    node->SetActive(true);
    // At a scale of 0.8 the panel starts at 0.72, swells to 0.84 and settles at 0.8.
    node->SetScale(kSmallScale * scale);
    Tween(node).Wait(delay).Scale(kLargeScale * scale, kStepSeconds).Then().Scale(scale, kStepSeconds);
}

void BaseUI::HideUiAni(const Ref<Object>& node, float delay, float scale) {
    if (preObj) return CloseAtOnce();
    // Lasts as long as the panel's two steps together, 0.2 seconds.
    if (const Ref<Image> backdrop = GetComponent<Image>()) Tween(backdrop).Fade(0, 2 * kStepSeconds);
    // A second tap on a button of the fading panel must not buy or claim again.
    node->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tween closing(this);
    closing.On(node).Wait(delay).Scale(kLargeScale * scale, kStepSeconds).Then();
    closing.Scale(kSmallScale * scale, kStepSeconds).Fade(0, kStepSeconds).OnComplete([this] { Destroy(); });
}

void BaseUI::DropCovered() {
    // Emptied first, so that a later close finds nothing to bring back.
    if (const Ref<Object> covered = std::exchange(preObj, {})) covered->Destroy();
}

void BaseUI::IgnoreSecondTap(const Ref<Object>& screen) {
    ShieldFromTaps(screen, kDoubleTapSeconds);
}

void BaseUI::HoldTaps(float seconds) {
    // The upper root lies over the lower one, which lies over the map or the board.
    ShieldFromTaps(Global().UIRoot2 ? Global().UIRoot2 : Global().UIRoot, seconds);
}

void BaseUI::OpenInPlaceOfAClosedOne(const std::function<void()>& open) {
    // Puts back the former value instead of false, so a nested call does not end the outer one's
    // effect. The destructor does so even if `open` throws. `isOpening` must stay declared above
    // `wasOpening`, whose initializer uses it.
    struct Scope {
        bool& isOpening = AppLocal<Replacing>().isOpening;
        const bool wasOpening = std::exchange(isOpening, true);
        ~Scope() { isOpening = wasOpening; }
    } scope;
    open();
}

void BaseUI::RevealCovered() {
    if (!preObj) return;
    preObj->SetActive(true);
    IgnoreSecondTap(preObj);
}

Ref<Object> BaseUI::OpenInPlace(std::string_view path, const Ref<Object>& parent) {
    return UIManager::OpenOver(this, path, parent);
}

void BaseUI::CloseAtOnce() {
    RevealCovered();
    Destroy();
}

}  // namespace vireo
