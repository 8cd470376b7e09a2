/*
 * Connects the game to the ad network. Once the network reports that it is initialised, one
 * interstitial holder and one rewarded holder are made, and both ask for their first ad. After
 * that a failed load schedules its own retry, and the end of an interstitial's show asks for the
 * next one. A rewarded show hands the holder two closures, which carry the result back to the
 * component that asked.
 */
#include "platform/ads/MaxSDKMono.h"

#include "core/Core.h"
#include "core/base/DebugMgr.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/config/RemoteConfigData.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

constexpr float kRetrySeconds = 30;
constexpr float kCallBackDelay = 0.1f;

}  // namespace

DEFINE_COMPONENT(MaxRewardAdIns)
DEFINE_COMPONENT(MaxInterstitialAdsIns)
DEFINE_COMPONENT(MaxBannerAdIns)
DEFINE_COMPONENT(MaxSDKMono)

void MaxRewardAdIns::LogLoading() const {
    Log::Info("激励广告开始加载...{}", Name);
}

void MaxRewardAdIns::OnLoaded(const std::string&) {
    Log::Info("激励视频加载成功！{}", Name);
}

void MaxRewardAdIns::OnLoadFailed(const std::string&) {
    After(kRetrySeconds, &RewardedAdHolder::LoadRewardedAd);
}

void MaxInterstitialAdsIns::OnLoadFailed(const std::string&) {
    Log::Error("插屏广告加载失败：{}", Name);
    After(kRetrySeconds, &MaxInterstitialAdsIns::LoadInterstitial);
}

// The next ad is requested whether or not this one was displayed; the callback follows only a
// displayed one, 0.1 seconds later.
void MaxInterstitialAdsIns::OnShowEnded(bool wasDisplayed) {
    LoadInterstitial();
    if (wasDisplayed) After(kCallBackDelay, &MaxInterstitialAdsIns::CallBackInter);
}

void MaxInterstitialAdsIns::CallBackInter() {
    if (callBack) callBack();
}

void MaxSDKMono::Init() {
    DebugMgr::Log("Max SDK 开始初始化！");
    Service<AdNetwork>().Initialise();
    Service<AdNetwork>().initialised.Add(this, &MaxSDKMono::OnInitialised);
}

void MaxSDKMono::ShowRewardAd(const Ref<iCabkll>& cabkll, std::string_view play_entry) {
    // Both closures hold their own Ref and test it when they run, because the video outlasts this
    // call and its button may be gone by then.
    const auto unpaid = [cabkll] {
        if (cabkll) cabkll->onCloseCallBack();
    };
    if (!HasRewardAd()) {
        Utils::ShowGuideTip("Ad is loading! Please try again later!");
        return unpaid();
    }
    const auto paid = [cabkll] {
        Log::Info("播放完成!!!");
        if (cabkll) cabkll->onCompleteCallBack();
        UserEventSdk::AdjustRewardAd();
    };
    // Reached only with an ad ready, hence kYes; VideoButton reports kNo itself when it finds
    // none.
    OrvaneSdk::SetClickRewardADSEvent(OrvaneSdk::kYes, play_entry);
    currPlayingRewardAd->Show(paid, unpaid);
}

void MaxSDKMono::LoadBannerAd() {
    const RemoteConfigData& config = RemoteConfigData::Instance();
    // The thresholds are inclusive: with ad_banner_lv at 10, level 9 gets no banner and level 10
    // may.
    const bool isOpen = config.ad_banner_open == 1 && Global().curLevel >= config.ad_banner_lv &&
                        SaveManager::GetSingleData().total_activity_day >= config.ad_banner_day;
    if (currBannerAd || !isOpen || SaveManager::GetWalletData().removeAds) return;
    currBannerAd = CreateObject("Banner1", this)->AddComponent<MaxBannerAdIns>();
}

void MaxSDKMono::OnInitialised() {
    Log::Info("Max SDK init completed！");
    LoadIntersAd();
    LoadRewardAd();
}

void MaxSDKMono::LoadRewardAd() {
    currPlayingRewardAd = AdHolder::Create<MaxRewardAdIns>("RewardAd1", this);
    currPlayingRewardAd->LoadRewardedAd();
}

void MaxSDKMono::LoadIntersAd() {
    currInterstitialAd = AdHolder::Create<MaxInterstitialAdsIns>("IntersAd1", this);
    currInterstitialAd->LoadInterstitial();
}

}  // namespace vireo
