/*
 * Offers a video and ends with one of two actions. The first choice sets istouch, which blocks the
 * other, and both ways finish in Leave.
 */
#include "map/level/OutGameVideo.h"

#include "core/Core.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo {

DEFINE_COMPONENT(OutGameVideo)

void OutGameVideo::Init(Action declined, Action watched) {
    closeCallBack = std::move(declined);
    videoCallBack = std::move(watched);
}

void OutGameVideo::Start() {
    Utils::PopScale(Find("bg"), 0, Screen::NarrowFactor());
    btn_video->completeAction.Add(this, &OutGameVideo::OnVideoSuccess);
}

void OutGameVideo::OnVideoSuccess() {
    if (std::exchange(istouch, true)) return;
    AudioManger::PlayButtonSound();
    UserEventSdk::Event("video_add_3_step_start", "level", Global().curLevel);
    Leave(videoCallBack);
}

void OutGameVideo::OnPointerClick(const PointerEvent&) {
    if (std::exchange(istouch, true)) return;
    // The offer stays on screen for the 0.4 s fade, so the button is turned off to keep a video
    // from starting meanwhile.
    btn_video->GetComponent<Button>()->SetInteractable(false);
    Utils::HideScale(Find("bg"), 0);
    Tween(GetComponent<Image>()).Fade(0, 0.4f).OnComplete([this] { Leave(closeCallBack); });
}

void OutGameVideo::Leave(const Action& outcome) {
    Destroy();
    // Either action may be empty; the offer goes all the same.
    if (outcome) outcome();
}

}  // namespace vireo
