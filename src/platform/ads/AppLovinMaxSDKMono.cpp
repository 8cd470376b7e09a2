/*
 * Keeps one rewarded and one interstitial ad loaded by asking for the units of each in turn. Init
 * leads to OnInitialised, which creates both holders; until then their references are empty. A
 * failed load goes from OnLoadFailed to RequestNextAd, which tries the next unit at once or, after
 * the last, starts over following a pause. A successful load leaves the unit's index as it is, so
 * the next load asks the same unit.
 */
#include "platform/ads/AppLovinMaxSDKMono.h"

#include "core/Core.h"
#include "core/base/DebugMgr.h"
#include "platform/ads/AdRevenue.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

constexpr int kBestUnit = 0;
// Twice this still fits a 32-bit int, which matters because OnLoadFailed doubles before it clamps.
constexpr int kMaxSkippedPasses = 1 << 29;

/// Doubles with each failure, up to 64 s.
float BackOffSeconds(int failures) {
    // No failures give 1 s, 3 give 8 s, and 6 or more give 64 s.
    return static_cast<float>(1 << std::min(failures, 6));
}

}  // namespace

DEFINE_COMPONENT(RewardAdInstance)
DEFINE_COMPONENT(InterstitialAdInstance)
DEFINE_COMPONENT(AppLovinMaxSDKMono)

void RewardAdInstance::RequestNextAd() {
    if (adunit_idx < all_ad_id) {
        ++adunit_idx;
        return LoadRewardedAd();
    }
    RestAdIdx();
    After(BackOffSeconds(retryAttempt), &RewardedAdHolder::LoadRewardedAd);
    Log::Info("0000DecorRewardTAP+延时{}请求下一条广告...{}", BackOffSeconds(retryAttempt), adunit_idx);
}

// Each restart that skips the best unit uses up one of highLoadCount: at 2, two passes begin with
// unit 1 and the third with unit 0.
void RewardAdInstance::RestAdIdx() {
    adunit_idx = kBestUnit;
    if (highLoadCount <= 0) return;
    --highLoadCount;
    ++adunit_idx;
}

void RewardAdInstance::LogLoading() const {
    Log::Info("0000激励广告开始加载...{}", UnitId());
}

void RewardAdInstance::OnLoaded(const std::string& unitId) {
    retryAttempt = 0;
    Log::Info("0000激励视频加载成功！{}", unitId);
    OrvaneSdk::SetRewardCacheEvent(OrvaneSdk::kYes, unitId);
    Global().cache_time_reward = DateTime::Now();
    if (adunit_idx != kBestUnit) return;
    ++Global().successLoadHighRewardAdCount;
    Trigger(Event::LoadHighVideo);
}

void RewardAdInstance::OnLoadFailed(const std::string& unitId) {
    ++retryAttempt;
    Log::Info("0000激励视频加载失败：{}", unitId);
    // Failures of the best unit leave it out of 1, then 2, then 4 passes; the lower bound of 1
    // gets the doubling going from 0. This must come before RequestNextAd, which moves the index.
    if (adunit_idx == kBestUnit) highLoadCount = highLoseCount = std::clamp(highLoseCount * 2, 1, kMaxSkippedPasses);
    RequestNextAd();
    OrvaneSdk::SetRewardCacheEvent(OrvaneSdk::kNo, unitId);
}

void RewardAdInstance::OnRevenuePaid(const AdNotice& paid) {
    AdRevenue::ReportEcpm(paid);
    AdRevenue::ReportImpression(paid);
    AdRevenue::ReportTotal(paid);
}

void InterstitialAdInstance::LoadInterstitial() {
    // With ads removed, the test stops before RequestLoad can mark a load as running.
    if (!SaveManager::GetWalletData().removeAds && RequestLoad()) Log::Info("0000插屏广告开始加载...{}", UnitId());
}

void InterstitialAdInstance::RequestNextAd() {
    if (adunit_idx < all_ad_id) {
        ++adunit_idx;
        return LoadInterstitial();
    }
    adunit_idx = kBestUnit;
    // A pass adds two failures and a success does not reset them, so a launch that keeps failing
    // waits 4, 16 and then 64 s.
    After(BackOffSeconds(retryAttempt), &InterstitialAdInstance::LoadInterstitial);
    Log::Info("0000DecorInterstitialTAP+延时{}请求下一条广告...{}", BackOffSeconds(retryAttempt), adunit_idx);
}

void InterstitialAdInstance::OnLoaded(const std::string& unitId) {
    Log::Info("0000插屏广告加载成功！{}", unitId);
    OrvaneSdk::SetInterstitialCacheEvent(OrvaneSdk::kYes, unitId);
    Global().cache_time_interval = DateTime::Now();
}

void InterstitialAdInstance::OnLoadFailed(const std::string& unitId) {
    ++retryAttempt;
    Log::Info("0000插屏广告加载失败：{}", unitId);
    // UnitId goes by the index, so this must run before RequestNextAd changes it.
    OrvaneSdk::SetInterstitialCacheEvent(OrvaneSdk::kNo, UnitId());
    RequestNextAd();
}

// Replaces the base method and leaves out ReportEcpm, which the rewarded holder does call.
void InterstitialAdInstance::OnRevenuePaid(const AdNotice& paid) {
    AdRevenue::ReportImpression(paid);
    AdRevenue::ReportTotal(paid);
}

void AppLovinMaxSDKMono::Init() {
    Log::Info("-----AppLovinMax 开始初始化2");
    Service<AdNetwork>().Initialise();
    Service<AdNetwork>().initialised.Add(this, &AppLovinMaxSDKMono::OnInitialised);
}

void AppLovinMaxSDKMono::ShowRewardAd(const Ref<iCabkll>& cabkll, std::string_view play_entry) {
    if (!HasRewardAd()) return OrvaneSdk::SetClickRewardADSEvent(OrvaneSdk::kNo, play_entry);
    OrvaneSdk::SetClickRewardADSEvent(OrvaneSdk::kYes, play_entry);
    // Captures cabkll by value, because the parameter may be gone when the reward arrives.
    currPlayingRewardAd->Show([cabkll] {
        DebugMgr::Log("播放完成!!!");
        CompleteCallBack(cabkll);
    });
}

void AppLovinMaxSDKMono::ShowInterstitial() const {
    if (!SaveManager::GetWalletData().removeAds) InterstitialAdHolder::ShowAndReport(currInterstitialAd);
}

void AppLovinMaxSDKMono::CompleteCallBack(const Ref<iCabkll>& cabkll) {
    OrvaneSdk::SetCloseAdEvent(OrvaneSdk::kYes);
    if (cabkll) cabkll->onCompleteCallBack();
    UserEventSdk::AdjustRewardAd();
}

void AppLovinMaxSDKMono::CloseCallBack(const Ref<iCabkll>& cabkll) {
    OrvaneSdk::SetCloseAdEvent(OrvaneSdk::kNo);
    if (cabkll) cabkll->onCloseCallBack();
}

void AppLovinMaxSDKMono::OnInitialised() {
    LoadIntersAd();
    LoadRewardAd();
    Service<AdNetwork>().SetMuted(true);
}

void AppLovinMaxSDKMono::LoadRewardAd() {
    // Create subscribes to the notices, so the load that follows cannot finish unheard.
    currPlayingRewardAd = AdHolder::Create<RewardAdInstance>("RewardAd1", this);
    currPlayingRewardAd->LoadRewardedAd();
}

void AppLovinMaxSDKMono::LoadIntersAd() {
    currInterstitialAd = AdHolder::Create<InterstitialAdInstance>("IntersAd1", this);
    currInterstitialAd->LoadInterstitial();
}

}  // namespace vireo
