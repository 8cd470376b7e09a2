#pragma once

#include "core/popup/BaseUI.h"
#include "core/widgets/MapButton.h"

// The ways into either race from the map.

namespace vireo {

/// Base of the map button: it opens the running race, or offers one.
class RaceButton : public MapButton {
    COMPONENT(RaceButton, MapButton)

    int64_t SecondsLeft() override;
    void OnTap() override;
};

/// Base of the popup that starts a race.
class RaceStartPopup : public BaseUI {
    COMPONENT(RaceStartPopup, BaseUI, closeBtn, startBtn, btnSprite, m_giftTag, m_timer)

protected:
    void Start() override;
    /// The start has opened its next screen.
    virtual void CallBack() { Destroy(); }

private:
    void OnStartEvent();

    Ref<Button> closeBtn, startBtn;
    /// For the period's first start, which brings a gift.
    Sprite btnSprite;
    Ref<Object> m_giftTag;
    Ref<CountdownLabel> m_timer;
};

}  // namespace vireo
