#pragma once

#include "engine/ui/Input.h"
#include "platform/ads/VideoButton.h"

namespace vireo {

/// "UI/layer/OutGameVideo": a small offer of three moves for a video. A tap anywhere else declines it.
class OutGameVideo : public Component, public ClickHandler {
    COMPONENT(OutGameVideo, Component, btn_video)

public:
    /// One of the two runs, as the offer goes.
    void Init(Action declined, Action watched);
    /// The player has chosen.
    bool IsCanClick() const { return istouch; }

    void OnPointerClick(const PointerEvent&) override;

private:
    void Start() override;
    void OnVideoSuccess();
    void Leave(const Action& outcome);

    Ref<VideoButton> btn_video;
    Action videoCallBack, closeCallBack;
    bool istouch = false;
};

}  // namespace vireo
