// The short-lived offers that switch the ads off.

#include "map/shop/ShopLayer.h"
#include "offers/shared/OfferPopup.h"
#include "offers/timed/WindowButton.h"

namespace vireo {

/// "UI/pack/RemoveAdsBtn"
class RemoveAdsBtn : public WindowButton {
    COMPONENT(RemoveAdsBtn, WindowButton)

    std::optional<VideoStep>& Window() override { return VideoManager::GetVideoData().noAdsPackData; }
    // An hour from the moment the button first starts without a saved window.
    VideoStep NewWindow() const override { return {DateTime::Now(), kSecondsPerHour, 1}; }
    std::string Format(int64_t seconds) const override { return FormatMinutes(seconds); }
};
DEFINE_COMPONENT(RemoveAdsBtn)

/// "UI/pack/RemoveAds": one pack.
class RemoveAds : public OfferPopup {
    COMPONENT(RemoveAds, OfferPopup, m_cards)

    virtual List<RewardConfig> Packs() const {
        using enum RewardType;
        // Negative numbers are minutes: half an hour of each of the three boosters.
        return {{.list = {{Rocket, -30}, {TNT, -30}, {Lightball, -30}}, .isRemoveAd = true}};
    }

    void Start() override {
        OfferPopup::Start();
        // Held false for as long as the popup exists; OnDestroy sets it back to true, however the
        // popup was closed.
        ShopLayer::g_pageLayer() = false;
        const List<RewardConfig> packs = Packs();
        // The packs set the number of rounds, so a prefab needs at least as many cards as its
        // Packs() returns. RemoveAds2 reuses this method by overriding Packs() alone.
        for (int i = 0; i < packs.Count(); ++i) {
            m_cards[i]->Show(packs[i]);
            OnTap(m_cards[i]->buyBtn, [this, pack = packs[i]] { Buy(pack); });
        }
    }

    void OnDestroy() override { ShopLayer::g_pageLayer() = true; }

    void Buy(const RewardConfig& pack) {
        std::optional<VideoStep>& window = VideoManager::GetVideoData().noAdsPackData;
        // A window of zero seconds that starts now ends the offer at once. The old count is read
        // before the assignment and carried over, or is 1 if there was no window.
        window = VideoStep{DateTime::Now(), 0, window ? window->count : 1};
        VideoManager::SaveData();
        Sell(pack);
    }

    List<Ref<PackCard>> m_cards;
};
DEFINE_COMPONENT(RemoveAds)

/// "UI/pack/RemoveAds2": two packs.
class RemoveAds2 : public RemoveAds {
    COMPONENT(RemoveAds2, RemoveAds)

    List<RewardConfig> Packs() const override {
        using enum RewardType;
        // The coins go in `coin` and not in the list; RewardsOf turns them into a step where steps
        // are needed.
        return {{.list = {{TNT, -15}, {Lightball, -15}}, .isRemoveAd = true, .coin = 2000},
                {.list = {{Hammer, 2}, {Dice, 2}, {Cannon, 2}, {Glove, 2}}, .isRemoveAd = true, .coin = 7000}};
    }
};
DEFINE_COMPONENT(RemoveAds2)

}  // namespace vireo
