#pragma once

#include "engine/scene/Scene.h"
#include "platform/services/AdNetwork.h"

namespace vireo {

/// Keeps an ad of one format loaded. It takes every notice of its format for its own, whichever unit that names, so
/// only one holder of a format may exist.
class AdHolder : public Component {
public:
    bool IsAdLoading = false;
    /// For the log.
    std::string Name;

    /// Adds a holder below `facade`, listening but not loading yet.
    template <class Holder>
    static Ref<Holder> Create(std::string objectName, const Ref<Object>& facade) {
        const Ref<Holder> holder = CreateObject(std::move(objectName), facade)->template AddComponent<Holder>();
        holder->SetName("容器1");
        return holder;
    }

    /// Also starts listening to the network.
    void SetName(std::string name);
    bool CanShowAd() const;

protected:
    explicit AdHolder(AdFormat format) : m_format(format) {}

    /// May be repeated.
    void ListenToNetwork();
    /// False when a load is running already.
    bool RequestLoad();
    void RequestShow() const;

    virtual std::string UnitId() const = 0;
    virtual void OnLoaded(const std::string& /*unitId*/) {}
    virtual void OnLoadFailed(const std::string& unitId) = 0;
    virtual void OnRevenuePaid(const AdNotice& paid);
    virtual void OnRewardReceived() {}
    /// The ad was hidden, or could not be displayed.
    virtual void OnShowEnded(bool wasDisplayed) = 0;

private:
    void OnNotice(const AdNotice& notice);

    AdFormat m_format;
};

/// Ends each show with exactly one of its two actions.
class RewardedAdHolder : public AdHolder {
public:
    bool IsAdLoaded = false;
    bool IsRewarded = false;

    void InitializeRewardedAds() { ListenToNetwork(); }
    void LoadRewardedAd();
    void Show(Action action, Action unpaidAction = {});

protected:
    RewardedAdHolder() : AdHolder(AdFormat::Rewarded) {}

    virtual void LogLoading() const = 0;

private:
    void OnRewardReceived() override;
    void OnShowEnded(bool wasDisplayed) override;

    Action _showAction;
    Action m_unpaidAction;
};

class InterstitialAdHolder : public AdHolder {
public:
    void InitializeInterstitialAds() { ListenToNetwork(); }
    /// Does nothing when no ad is ready.
    void ShowInterstitial() const;
    /// The same with the reports and the daily count; `holder` is empty until the network has started.
    static void ShowAndReport(const Ref<InterstitialAdHolder>& holder);

protected:
    InterstitialAdHolder() : AdHolder(AdFormat::Interstitial) {}
};

}  // namespace vireo
