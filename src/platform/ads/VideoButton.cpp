/*
 * Takes one rewarded video from click to reward. A click puts up a load panel, which also marks
 * the video as under way, and hands this component to SDKApiToolClass. The answer comes back
 * through one of the two callbacks, and both paths take the panel down before they signal the
 * screen.
 */
#include "platform/ads/VideoButton.h"

#include "core/Core.h"
#include "platform/SDKApiToolClass.h"
#include "platform/ads/VideoReward.h"
#include "platform/analytics/OrvaneSdk.h"

namespace vireo {

DEFINE_COMPONENT(VideoButton)

void VideoButton::OnClickEvent() {
    if (loadPanel) return;
    if (!SDKApiToolClass::isRewardedAds()) {
        Utils::ShowGuideTip("Ad is loading! Please try again later!");
        return OrvaneSdk::SetClickRewardADSEvent(OrvaneSdk::kNo, play_entry);
    }
    loadPanel = Utils::ShowVideoLoad();
    SDKApiToolClass::showRewardedAds(this, play_entry);
}

void VideoButton::onCloseCallBack() {
    RemoveLoadPanel();
    failAction();
}

void VideoButton::onCompleteCallBack() {
    // In the frame the video ends, so that no kill falls between the end and the reward; after the network's own
    // reports of it.
    CallAtFrameEnd(this, [this] { VideoSuccess(); });
}

void VideoButton::Validate() {
    if (play_entry.empty()) throw Error("a VideoButton needs a play_entry");
}

void VideoButton::Awake() {
    if (const Ref<Button> button = GetComponent<Button>()) button->OnClick(this, &VideoButton::OnClickEvent);
}

void VideoButton::VideoSuccess() {
    RemoveLoadPanel();
    // VideoReward::Pay adds the video to the count itself, so counting it in both branches would
    // make one video 2.
    if (reward) {
        VideoReward::Pay(play_entry, reward());
    } else {
        ++SaveManager::GetSingleData().video_all_accumulate_num;
    }
    completeAction();
}

void VideoButton::RemoveLoadPanel() {
    // Emptying loadPanel lets the button take clicks again and makes a second call, such as the
    // one from OnDestroy, harmless.
    if (const Ref<Object> panel = std::exchange(loadPanel, {})) panel->Destroy();
}

}  // namespace vireo
