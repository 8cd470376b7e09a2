#pragma once

#include "core/base/Singleton.h"
#include "platform/ads/iCabkll.h"

namespace vireo {

class Device;

/// The game's bridge to the platform: it starts the outside services, and serves ads, vibration and web pages.
class SDKApiToolClass : public BaseSingelton<SDKApiToolClass> {
public:
    bool isNotch = false;
    bool isShowAds = false;
    bool isShowShop = false;

    static SDKApiToolClass& getInstance() { return Instance(); }

    /// Starts ads, the social login and analytics, in that order; none waits for another.
    static void initAdSDK();

    // Ads.
    /// Nothing for a player who has had ads removed.
    static void showInterstitial();
    static bool isRewardedAds();
    static void showRewardedAds(const Ref<iCabkll>& cabkll, std::string_view play_entry);
    /// A gate by the general video values; screens ask `RemoteConfigData::IsOpenRewardAds`.
    static bool isOpenRewardAds();

    // The device.
    /// Milliseconds. Ignored until `initAdSDK` has run.
    static void Vibrate(int64_t time);
    static void PrivacyPolicy();
    /// Opens the address in the browser.
    static void toRating(std::string_view url);
    /// The device's region is one of those with European privacy rules.
    static bool IsOumen();
    static bool isUpdate();
    static bool getHasNotch() { return Instance().isNotch; }
    static void initNotch() { Instance().isNotch = false; }

    static void UMEvent_(std::string_view EventName);
    static void pingcabkll(int i);
    /// Waits a frame; it reaches no address, so the callback never runs.
    static Routine PingNetAddress(std::function<void(int)> callback);

    // Entry points that other platforms need and this one does not.
    static void initBanner() {}
    static void setBannerAdAction() {}
    static void showBanner() {}
    static void hideBanner() {}
    static void initInterstitial() {}
    static void loadInterstitial() {}
    static void initRewardedAds() {}
    static void setRewardedVideoAction() {}
    static void FirebaseLogEvent() {}
    static void Continueslevel() {}
    static void UMEvent_use() {}
    static void UMEvents() {}
    static void AppsFlyerEvents() {}
    static void initOpenAPPinMarket() {}
    static void openAPPinMarket() {}

private:
    static void initFBSDK();
    static void InitCallback();
    static void OnHideGame(bool /*isGameShown*/) {}

    Device* m_device = nullptr;
};

}  // namespace vireo
