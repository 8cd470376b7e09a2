#pragma once

#include "core/popup/BaseUI.h"

namespace vireo {

/// Pops an icon in near a world position; it then rises, fades and goes.
void FloatReward(const Ref<Object>& icon, Vec2 worldPosition, Vec2 offset, float scale);

/// The ice-cream board's rules, whose parts pop in one after another.
class GuideLayerCtrl : public BaseUI {
    COMPONENT(GuideLayerCtrl, BaseUI)

public:
    /// Runs when the popup has gone.
    void SetCallback(Action action) { callback = std::move(action); }

private:
    void Start() override;
    void OnDestroy() override;

    Action callback;
};

/// Tells that a milk now brings one ice cream more.
class ShowEfficiencyBoost : public Component, public ClickHandler {
    COMPONENT(ShowEfficiencyBoost, Component, titleText, detailText, logoImage, tapObj)

public:
    /// Runs at the tap that closes the notice.
    void SetCallBack(Action action) { callback = std::move(action); }
    void OnPointerClick(const PointerEvent&) override;
    bool TakesTaps() const override { return canTouch; }

private:
    void Awake() override;

    Ref<Object> titleText, detailText, logoImage, tapObj;
    bool canTouch = false;
    Action callback;
};

}  // namespace vireo
