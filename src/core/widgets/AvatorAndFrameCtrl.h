#pragma once

#include "engine/ui/Image.h"

namespace vireo {

/// Plays one of the three animated avatar frames, "Prefabs/FrameAni": its flourish, its idle clip, and round again.
class LogoFrameCtrl : public Component {
    COMPONENT(LogoFrameCtrl, Component)

public:
    /// 0 to 2.
    void SetIndex(int index);

private:
    void Awake() override { PlayIndex(); }
    void PlayIndex();
    void PlayIdle();

    int curIndex = 0;
    int loopCount = 0;
};

/// A player's picture, or a rescued animal, in a still or animated frame.
class AvatorAndFrameCtrl : public Component {
    COMPONENT(AvatorAndFrameCtrl, Component, avatorImage, kuangImage, m_goldKuangSpr)

public:
    /// A sprite of "team/userlogo", or an animal's number; anything else changes nothing.
    void SetAvator(const std::string& avatorId);
    /// 0 and 1 are the still frames, 2 to 4 the animated ones.
    void SetFrame(int frameId);

private:
    Ref<Image> avatorImage;
    Ref<Image> kuangImage;
    Array<Sprite, 2> m_goldKuangSpr;
    // Made when first needed.
    Ref<Object> avatorSpine;
    Ref<LogoFrameCtrl> frameAni;
};

}  // namespace vireo
