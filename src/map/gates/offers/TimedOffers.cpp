// The two offers that run for a number of seconds: the starter pack and the removal of ads.

#include "core/Core.h"
#include "core/save/VideoManager.h"
#include "map/gates/Gates.h"

namespace vireo {
namespace {

constexpr int kStarterLevel = 19;
constexpr int kRemoveAdsLevel = 16;
/// A button is placed only while the column has no more than so many.
constexpr int kRoomForStarter = 3;
constexpr int kRoomForRemoveAds = 4;

bool IsWindowOpen(const std::optional<VideoStep>& window) {
    return window && window->IsRunning();
}
bool StarterPackRuns() {
    return IsWindowOpen(VideoManager::GetVideoData().starterPackData);
}
POPUP_CHECKS(StarterPack, .stillApplies = StarterPackRuns);

bool RemoveAdsRuns() {
    return !SaveManager::GetWalletData().removeAds && IsWindowOpen(VideoManager::GetVideoData().noAdsPackData);
}
POPUP_CHECKS(RemoveAdPack, .stillApplies = RemoveAdsRuns);

/// `count` is how often the offer has been made before.
void OfferStarterPack(int count) {
    VideoManager::GetVideoData().starterPackData = VideoStep{DateTime::Now(), kSecondsPerDay, count};
    VideoManager::SaveData();
    UIPopManager::AddPopList(PopLayerName::StarterPack);
}

void OpenRemoveAdsWindow(int seconds) {
    std::optional<VideoStep>& window = VideoManager::GetVideoData().noAdsPackData;
    window = VideoStep{DateTime::Now(), seconds, window ? window->count : 1};
    VideoManager::SaveData();
}

/// Interstitials bring the offer up: first after two of them, then daily, and again after every five.
void FollowInterstitials(const std::optional<VideoStep>& window, int today) {
    constexpr int kFirstAfter = 2, kAgainEvery = 5;
    int& seen = Global().isShowInters;
    if (seen < (window ? 1 : kFirstAfter)) return;
    if (window && window->dateTime.DayOfYear() == today) {
        if (seen % kAgainEvery != 0) return;
        ++seen;
    } else {
        OpenRemoveAdsWindow(2 * kSecondsPerHour);
    }
    UIPopManager::AddPopList(PopLayerName::RemoveAdPack);
}

}  // namespace

void InitStarterPackBtn(MapEntry& entry) {
    if (entry.level < kStarterLevel) return;
    const std::optional<VideoStep>& window = VideoManager::GetVideoData().starterPackData;
    if (!window) {
        OfferStarterPack(0);
    } else if (window->count == 0 && (window->SecondsLeft() <= 0 || entry.day - window->dateTime.DayOfYear() >= 2)) {
        OfferStarterPack(1);
    }
    if (window && window->IsRunning() && entry.right->ChildCount() <= kRoomForStarter)
        entry.AddButton(entry.right, "UI/pack/StarterBtn");
}

void ShowRemoveAdLayer(MapEntry& entry) {
    if (SaveManager::GetWalletData().removeAds || !std::exchange(Global().firstPopLayer, false)) return;
    const std::optional<VideoStep>& window = VideoManager::GetVideoData().noAdsPackData;
    if (window && window->dateTime.DayOfYear() == entry.day) return;
    OpenRemoveAdsWindow(kSecondsPerHour);
    Instantiate("UI/pack/RemoveAds", Global().UIRoot2);
    entry.AddButton(entry.right, "UI/pack/RemoveAdsBtn");
}

void InitRemoveAd(MapEntry& entry) {
    if (entry.level < kRemoveAdsLevel || SaveManager::GetWalletData().removeAds) return;
    const std::optional<VideoStep>& window = VideoManager::GetVideoData().noAdsPackData;
    FollowInterstitials(window, entry.day);
    if (window && window->IsRunning() && entry.right->ChildCount() <= kRoomForRemoveAds)
        entry.AddButton(entry.right, "UI/pack/RemoveAdsBtn");
}

}  // namespace vireo
