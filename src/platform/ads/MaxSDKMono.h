#pragma once

#include "core/base/Singleton.h"
#include "platform/ads/AdHolder.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/ads/iCabkll.h"

namespace vireo {

/// The one rewarded unit. A failed load is tried again after half a minute.
class MaxRewardAdIns : public RewardedAdHolder {
    COMPONENT(MaxRewardAdIns, Component)

public:
    std::string rewardAdsId = AdUnitId("rewarded");

private:
    std::string UnitId() const override { return rewardAdsId; }
    void LogLoading() const override;
    void OnLoaded(const std::string& unitId) override;
    void OnLoadFailed(const std::string& unitId) override;
};

/// The one interstitial unit. A failed load is tried again after half a minute.
class MaxInterstitialAdsIns : public InterstitialAdHolder {
    COMPONENT(MaxInterstitialAdsIns, Component)

public:
    std::string InterstitialAdId = AdUnitId("interstitial");
    /// Runs just after an interstitial has closed.
    Action callBack;

    void LoadInterstitial() { RequestLoad(); }

private:
    std::string UnitId() const override { return InterstitialAdId; }
    void OnLoadFailed(const std::string& unitId) override;
    void OnShowEnded(bool wasDisplayed) override;
    void CallBackInter();
};

/// Holds the banner unit's place; the game shows no banners.
class MaxBannerAdIns : public Component {
    COMPONENT(MaxBannerAdIns, Component)

public:
    std::string bannerAdUnitId = AdUnitId("banner");

    void InitializeBannerAds() {}
    void ShowBanner() {}
    void HideBanner() {}
};

/// The game's ad facade. Its units exist once the network has reported that it is initialised.
class MaxSDKMono : public SingletonMonoBase<MaxSDKMono> {
    COMPONENT(MaxSDKMono, Component)

public:
    Ref<MaxRewardAdIns> currPlayingRewardAd;
    Ref<MaxInterstitialAdsIns> currInterstitialAd;
    Ref<MaxBannerAdIns> currBannerAd;

    void Init();
    bool HasRewardAd() const { return currPlayingRewardAd && currPlayingRewardAd->CanShowAd(); }
    /// `cabkll` hears exactly one of its two calls, if it is still there.
    void ShowRewardAd(const Ref<iCabkll>& cabkll, std::string_view play_entry);
    void ShowInterstitial() const { InterstitialAdHolder::ShowAndReport(currInterstitialAd); }
    /// Makes the banner's holder, if the remote values and the player's purchases allow banners.
    void LoadBannerAd();

private:
    void OnInitialised();
    void LoadRewardAd();
    void LoadIntersAd();
};

}  // namespace vireo
