/*
 * Shows the ice-cream board's short-lived notices and hands control back through callbacks, on
 * destruction for the rules and on the tap for the boost.
 */
#include "minigames/icecream/IceCreamNotices.h"

#include "core/Core.h"
#include "engine/ui/TapLock.h"

namespace vireo {

DEFINE_COMPONENT(GuideLayerCtrl)
DEFINE_COMPONENT(ShowEfficiencyBoost)

void FloatReward(const Ref<Object>& icon, Vec2 worldPosition, Vec2 offset, float scale) {
    icon->SetWorldPosition(worldPosition + offset / kCanvasPerWorld);
    Utils::PopScale(icon, 0, scale);
    // The rise and the fade overlap and end together, at 0.5 + 0.7 = 0.8 + 0.4 = 1.2 seconds.
    Tween(icon).MoveBy({0, 100}, 0.7f).Delay(0.5f).Fade(0, 0.4f).Delay(0.8f).ThenDestroy();
}

void GuideLayerCtrl::Start() {
    for (int i = 0; i < bg->ChildCount(); ++i) Utils::PopScale(bg->Child(i), 0.2f * static_cast<float>(i), 1);
}

void GuideLayerCtrl::OnDestroy() {
    if (callback && !Scene::IsUnloading()) callback();
}

void ShowEfficiencyBoost::Awake() {
    const float scale = Screen::NarrowFactor();
    Utils::PopScale(titleText, 0, scale);
    Utils::PopScale(logoImage, 0.1f, scale);
    Utils::PopScale(detailText, 0.2f, scale);
    Utils::PopScale(tapObj, 0.4f, scale);
    canTouch = true;
    TapLock::Hold(this, 0.8f, tapObj);
}

void ShowEfficiencyBoost::OnPointerClick(const PointerEvent&) {
    // Clears the flag as it reads it, so a second tap cannot run the callback again.
    if (!std::exchange(canTouch, false)) return;
    Destroy();
    if (callback) callback();
}

}  // namespace vireo
