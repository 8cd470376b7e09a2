/*
 * Passes ad requests on to SDKApiToolClass and turns a video's outcome into events, so that
 * listeners need no link to the ad code. The singleton keeps the status text of the last request
 * of either kind.
 */
#include "platform/ads/SdkTool.h"

#include "core/base/EventManager.h"
#include "core/base/Global.h"
#include "platform/SDKApiToolClass.h"

namespace vireo {

void SdkTool::ShowInsertAd(std::string status) {
    // Returns before the status is stored, so the previous text stays.
    if (Global().test_close_inter) return;
    Instance().m_intertStatusStr = std::move(status);
    SDKApiToolClass::showInterstitial();
}

bool SdkTool::HasVideoAd() {
    return SDKApiToolClass::isRewardedAds();
}

void SdkTool::ShowVideoAd(std::string status) {
    Instance().m_videoStatusStr = status;
    SDKApiToolClass::showRewardedAds({}, status);
}

void SdkTool::VideoComplete() {
    Trigger(Event::VideoCallback, "complete");
}

void SdkTool::VideFail() {
    Trigger(Event::VideoCallback, "fail");
}

void SdkTool::VideoLoaded() {
    Trigger(Event::VideoLoaded);
}

}  // namespace vireo
