#pragma once

#include "engine/Engine.h"

namespace vireo {

/// The countdown on the feed's request button, shown until the player may ask for lives again.
class LivesTimeMgr : public Component {
    COMPONENT(LivesTimeMgr, Component, m_timeText, requestBtn, sprites)

public:
    /// 0 when the player may ask.
    static int64_t SecondsLeft();
    /// Shows the countdown if there is one.
    void Init();

private:
    void Start() override { Init(); }
    void OnTimer();

    Ref<Text> m_timeText;
    Ref<Image> requestBtn;
    /// The button when ready and when waiting.
    Array<Sprite, 2> sprites;
};

}  // namespace vireo
