/*
 * Runs the cycle of loading and showing an ad, and turns the network's notices into calls on the
 * holder. RequestLoad and RequestShow go out for the current UnitId, and the answers come back
 * through OnNotice. IsAdLoading links the two ends: a request sets it, and a loaded or failed
 * notice clears it. A rewarded holder asks for the next ad as soon as a show ends.
 */
#include "platform/ads/AdHolder.h"

#include "core/save/SaveManager.h"
#include "platform/ads/AdRevenue.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/services/Services.h"

namespace vireo {

void AdHolder::SetName(std::string name) {
    Name = std::move(name);
    ListenToNetwork();
}

void AdHolder::ListenToNetwork() {
    Signal<const AdNotice&>& notices = Service<AdNetwork>().notices;
    // Removing first keeps one subscription however often this is called; with two, a notice would
    // be handled twice.
    notices.Remove(this);
    notices.Add(this, &AdHolder::OnNotice);
}

bool AdHolder::CanShowAd() const {
    return Service<AdNetwork>().IsReady(UnitId());
}

bool AdHolder::RequestLoad() {
    if (std::exchange(IsAdLoading, true)) return false;
    Service<AdNetwork>().Load(m_format, UnitId());
    return true;
}

void AdHolder::RequestShow() const {
    Service<AdNetwork>().Show(m_format, UnitId());
}

void AdHolder::OnRevenuePaid(const AdNotice& paid) {
    AdRevenue::ReportImpression(paid);
    AdRevenue::ReportEcpm(paid);
    AdRevenue::ReportTotal(paid);
}

void AdHolder::OnNotice(const AdNotice& notice) {
    if (notice.format != m_format) return;
    // Cleared before the dispatch, because OnLoadFailed may ask for the next load at once and
    // RequestLoad would refuse it.
    if (notice.kind == AdNotice::Loaded || notice.kind == AdNotice::LoadFailed) IsAdLoading = false;
    switch (notice.kind) {
        case AdNotice::Loaded: return OnLoaded(notice.unitId);
        case AdNotice::LoadFailed: return OnLoadFailed(notice.unitId);
        case AdNotice::RevenuePaid: return OnRevenuePaid(notice);
        case AdNotice::RewardReceived: return OnRewardReceived();
        case AdNotice::DisplayFailed: return OnShowEnded(false);
        case AdNotice::Hidden: return OnShowEnded(true);
        case AdNotice::Displayed:
        case AdNotice::Clicked: return;
    }
}

void RewardedAdHolder::LoadRewardedAd() {
    if (!RequestLoad()) return;
    LogLoading();
    IsRewarded = IsAdLoaded = false;
}

void RewardedAdHolder::Show(Action action, Action unpaidAction) {
    _showAction = std::move(action);
    m_unpaidAction = std::move(unpaidAction);
    RequestShow();
}

void RewardedAdHolder::OnRewardReceived() {
    // Dropped first, so that the Hidden notice after a reward finds nothing to run. The paid
    // action is emptied before its call, so a second reward notice cannot pay again.
    m_unpaidAction = {};
    if (const Action pay = std::exchange(_showAction, {})) pay();
}

void RewardedAdHolder::OnShowEnded(bool) {
    LoadRewardedAd();
    _showAction = {};
    if (const Action unpaid = std::exchange(m_unpaidAction, {})) unpaid();
}

void InterstitialAdHolder::ShowInterstitial() const {
    if (CanShowAd()) RequestShow();
}

void InterstitialAdHolder::ShowAndReport(const Ref<InterstitialAdHolder>& holder) {
    if (!holder || !holder->CanShowAd()) return OrvaneSdk::SetInterstitialEvent(OrvaneSdk::kNo);
    OrvaneSdk::SetInterstitialEvent(OrvaneSdk::kYes);
    // The count goes up with the request, not with a Displayed notice.
    ++SaveManager::GetSingleData().insert_all_accumulate_num;
    holder->ShowInterstitial();
    UserEventSdk::AdjustIntersAd();
}

}  // namespace vireo
