#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// On the image of a progress bar, which is as wide in its template as the full bar.
class LoadBarCtrl : public Component {
    COMPONENT(LoadBarCtrl, Component, m_image_type)

public:
    /// The bar shows its share by the image's fill instead of by its width.
    static constexpr int kFilledImage = 3;

    int m_image_type = 1;
    float m_percent = 0;

    void SetPercent(float percent);
    /// Tweens the width, whatever the image's type.
    void FillPercent(float percent, float seconds);

private:
    void Awake() override { KeepFullSize(); }
    /// A bar may be set before it has been shown.
    Vec2 KeepFullSize();

    std::optional<Vec2> m_fullSize;
};

/// The season pass's ring on the map, with a badge of unclaimed rewards.
class CircleProgress : public Component {
    COMPONENT(CircleProgress, Component, dotnumText, m_circleImage, m_startRotate, m_endRotate)

public:
    void SetProgress(float progress);
    void SetFinish() { SetProgress(0); }
    /// Hides the badge at 0.
    void SetDotNum(int num);
    /// Rolls to `progress`; a full ring also puts the pass's screen at the head of the popup queue.
    Routine CircleRoll(float progress);

private:
    Ref<Text> dotnumText;
    Ref<Image> m_circleImage;
    /// The image's fill when the ring is empty, and when it is full.
    float m_startRotate = 0;
    float m_endRotate = 1;
    float m_curProgress = 0;
};

}  // namespace vireo
