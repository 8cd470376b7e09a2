/*
 * Passes the game's calls for ads, social login, analytics and device functions on to the services
 * behind them. initAdSDK comes first: it keeps the device for Vibrate and starts ads, the social
 * login and Firebase. A first start of the social login ends in InitCallback, which activates the
 * app if the start worked.
 */
#include "platform/SDKApiToolClass.h"

#include "core/base/Global.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/ads/MaxSDKMono.h"
#include "platform/analytics/FirebaseSdk.h"
#include "platform/analytics/UmengSdk.h"
#include "platform/config/RemoteConfigData.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/SocialLogin.h"

namespace vireo {
namespace {

// Upper-case codes parted by spaces, as IsOumen splits this into words and looks for the region
// among them.
constexpr std::string_view kOumenRegions =
    "EE BE BG PL ES AT MT DE PT DK NL IE SE GB SK SI IN IT RU HU GR CZ HR CY FR LV FI LU LT RO";

}  // namespace

void SDKApiToolClass::initAdSDK() {
    Instance().m_device = &Service<Device>();
    MaxSDKMono::Instance().Init();
    initFBSDK();
    FirebaseSdk::initFirebase();
}

void SDKApiToolClass::initFBSDK() {
    SocialLogin& social = Service<SocialLogin>();
    // A repeated call does not initialise again but goes straight to ActivateApp.
    if (social.IsInitialised()) return social.ActivateApp();
    social.Initialise(InitCallback, OnHideGame);
}

void SDKApiToolClass::InitCallback() {
    SocialLogin& social = Service<SocialLogin>();
    // The callback is given no result, so the state of the service tells success from failure.
    if (!social.IsInitialised()) return Log::Info("Facebook SDK 初始化失败");
    Log::Info("Facebook SDK 初始化成功");
    social.ActivateApp();
}

void SDKApiToolClass::showInterstitial() {
    // Removed ads stop interstitials here; the rewarded calls below do not look at that purchase.
    if (!SaveManager::GetWalletData().removeAds) MaxSDKMono::Instance().ShowInterstitial();
}

bool SDKApiToolClass::isRewardedAds() {
    return MaxSDKMono::Instance().HasRewardAd();
}

void SDKApiToolClass::showRewardedAds(const Ref<iCabkll>& cabkll, std::string_view play_entry) {
    MaxSDKMono::Instance().ShowRewardAd(cabkll, play_entry);
}

bool SDKApiToolClass::isOpenRewardAds() {
    // Both switches must be 1, the level must have reached the start, and the count must be below
    // the limit: with a limit of 10, a count of 9 passes and 10 does not.
    const RemoteConfigData& config = RemoteConfigData::Instance();
    return config.ad_video_is_open == 1 && Global().curLevel >= config.ad_video_start_lv &&
           config.all_video_switch == 1 &&
           SaveManager::GetSingleData().video_all_accumulate_num < config.all_video_day_limit_num;
}

void SDKApiToolClass::Vibrate(int64_t time) {
    if (Device* device = Instance().m_device) device->Vibrate(time);
}

void SDKApiToolClass::PrivacyPolicy() {
    toRating(Settings::Get("privacy.url", "https://vireo.example/privacy"));
}

void SDKApiToolClass::toRating(std::string_view url) {
    Service<Device>().OpenUrl(url);
}

bool SDKApiToolClass::IsOumen() {
    const std::string region = Service<Device>().Region();
    Log::Info("CODE:{}", region);
    return SplitWords(kOumenRegions).Contains(region);
}

bool SDKApiToolClass::isUpdate() {
    return FirebaseSdk::IsUpdata();
}

void SDKApiToolClass::UMEvent_(std::string_view EventName) {
    UmengSdk::Event(EventName);
}

void SDKApiToolClass::pingcabkll(int i) {
    Log::Info("pingcabkll:{}", i);
}

Routine SDKApiToolClass::PingNetAddress(std::function<void(int)>) {
    // The co_await makes this a coroutine, so it gives back a Routine without a return statement.
    co_await NextFrame();
}

}  // namespace vireo
