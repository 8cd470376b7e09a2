#pragma once

#include "core/base/Singleton.h"
#include "platform/ads/AdHolder.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/ads/iCabkll.h"

namespace vireo {

/// Tries three rewarded units from the best-paying down, and waits longer after each pass that fails. Each failure of
/// the best one doubles the number of passes that leave it out.
class RewardAdInstance : public RewardedAdHolder {
    COMPONENT(RewardAdInstance, Component)

public:
    Array<std::string, 3> rewardAdUnit{AdUnitId("rewarded_high"), AdUnitId("rewarded_middle"),
                                       AdUnitId("rewarded_low")};
    int adunit_idx = 0;
    int highLoseCount = 0;
    int highLoadCount = 0;  ///< passes that still leave the best unit out
    int all_ad_id = 2;      ///< the last unit's index
    int retryAttempt = 0;   ///< failures since the last success

    void RequestNextAd();
    /// Goes to the unit that the next pass begins with.
    void RestAdIdx();

private:
    std::string UnitId() const override { return rewardAdUnit[adunit_idx]; }
    void LogLoading() const override;
    void OnLoaded(const std::string& unitId) override;
    void OnLoadFailed(const std::string& unitId) override;
    void OnRevenuePaid(const AdNotice& paid) override;
};

/// Tries two interstitial units in turn, and waits longer after each pass that fails.
class InterstitialAdInstance : public InterstitialAdHolder {
    COMPONENT(InterstitialAdInstance, Component)

public:
    Array<std::string, 2> interAdUnit{AdUnitId("interstitial_high"), AdUnitId("interstitial_low")};
    int adunit_idx = 0;
    int all_ad_id = 1;     ///< the last unit's index
    int retryAttempt = 0;  ///< failures in this launch

    void LoadInterstitial();
    void RequestNextAd();

private:
    std::string UnitId() const override { return interAdUnit[adunit_idx]; }
    void OnLoaded(const std::string& unitId) override;
    void OnLoadFailed(const std::string& unitId) override;
    void OnRevenuePaid(const AdNotice& paid) override;
    void OnShowEnded(bool) override { LoadInterstitial(); }
};

/// An ad facade that loads from a waterfall of units. The game starts `MaxSDKMono` instead; never start both, because
/// each would take the other's notices.
class AppLovinMaxSDKMono : public SingletonMonoBase<AppLovinMaxSDKMono> {
    COMPONENT(AppLovinMaxSDKMono, Component)

public:
    Ref<RewardAdInstance> currPlayingRewardAd;
    Ref<InterstitialAdInstance> currInterstitialAd;

    void Init();
    bool HasRewardAd() const { return currPlayingRewardAd && currPlayingRewardAd->CanShowAd(); }
    void ShowRewardAd(const Ref<iCabkll>& cabkll, std::string_view play_entry);
    void ShowInterstitial() const;
    static void CompleteCallBack(const Ref<iCabkll>& cabkll);
    static void CloseCallBack(const Ref<iCabkll>& cabkll);

    // It has no configuration and no banners.
    void InitConfig() {}
    void LoadBannerAd() {}
    void RequestNextBannerAdDelay() {}
    void ShowBanner() {}
    void HideBanner() {}

private:
    void OnInitialised();
    void LoadRewardAd();
    void LoadIntersAd();
};

}  // namespace vireo
