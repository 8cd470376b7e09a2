#pragma once

#include "engine/Engine.h"

namespace vireo {

class VideoButton;

/// Slides in when a level opens and offers extra moves for a video. Exactly one of its two actions runs.
class AddStepAds : public Component, public ClickHandler {
    COMPONENT(AddStepAds, Component, videoButton, rootObj)

public:
    /// `action1` follows a watched video; `action2` a tap beside the button, or the wait.
    void SetDoneAction(Action action1, Action action2);
    void VideoSuccess() { Finish(doneAction); }
    void OnPointerClick(const PointerEvent&) override { SlideOut(0.6f); }

private:
    void Start() override;
    void Show();
    void Hide() { SlideOut(0.5f); }
    void SlideOut(float seconds);
    void Finish(const Action& action);

    Ref<VideoButton> videoButton;
    Ref<Object> rootObj;
    Action doneAction, closeAction;
    bool canPoint = false;  ///< it has slid in
    bool isTouch = false;   ///< it is sliding out
};

/// The "+N moves" badge.
class AddStepCtrl : public Component {
    COMPONENT(AddStepCtrl, Component, addStepSps)

public:
    /// Shows 5 x (`index` + 1) moves.
    void SetStep(int index);
    /// Pops up to `scale`, settles at `restScale`, hops onto `counter` and is gone; then `onArrival` runs.
    void FlyTo(const Ref<Object>& counter, float scale, float restScale, Action onArrival);

private:
    List<Sprite> addStepSps;
};

/// An icon that rolls through booster pictures.
class ToolIcon : public Component {
    COMPONENT(ToolIcon, Component, image, iconSprs, rolling)

public:
    static constexpr float kSecondsPerStep = 0.12f;

    /// Rolls for as long as it is shown.
    void StartRollImage();
    /// Rolls quickly through `count` pictures and stays on the last.
    void StartRollIndex(int count);

private:
    void OnEnable() override;
    Routine RollForEver();
    Routine RollCounted(int count);
    Routine Flip(int index, float seconds, float rest);

    Ref<Image> image;
    List<Sprite> iconSprs;
    bool rolling = false;  ///< rolls whenever shown
};

}  // namespace vireo
