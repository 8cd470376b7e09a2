/*
 * Sells two packs whose contents and old prices follow the player's weekend tier. Start picks the
 * tier, loads its packs and hands each to Offer with the flag that records its purchase. A tap
 * leads to BuyGoods, which sets and saves the flag, sells the pack and triggers HidePackBtn. The
 * button hears that event and goes once both flags are set.
 */
#include "offers/PackManager.h"
#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/pack/WeekendBtn": stays until both packs are bought.
class WeekendBtn : public DeadlineButton {
    COMPONENT(WeekendBtn, DeadlineButton)

    void Start() override {
        DeadlineButton::Start();
        Listen(this, Event::HidePackBtn, &WeekendBtn::OnHidePackBtn);
    }

    void OnHidePackBtn() {
        const PackData& data = PackManager::GetPackData();
        if (data.weekend_buy_pack1 && data.weekend_buy_pack2) Destroy();
    }
};
DEFINE_COMPONENT(WeekendBtn)

/// "UI/pack/WeekendPack": two packs, each for sale once a week.
class WeekendPack : public OfferPopup {
    COMPONENT(WeekendPack, OfferPopup, banObj1, banObj2, m_oldPriceText1, m_oldPriceText2, baseValues1, baseValues2)

public:
    /// Skips to the next tier, for trying the tiers out.
    void NextPack() {
        NextTier(&PackData::weekend_rmb_level, TopTier::Weekend, &PackData::weekend_buy_pack1,
                 PopLayerName::WeekendPack);
    }
    ACTIONS(WeekendPack, &WeekendPack::NextPack)

private:
    static constexpr float kOldValueFactor = 10;

    void Start() override {
        OfferPopup::Start();
        // Levels count from 0 and the tables from 1, so level 0 loads WeekendPackConfigs1. The cap
        // stops at the top tier; baseValues1 and baseValues2 need an entry for each tier up to it.
        const int tier = std::min(PackManager::GetPackData().weekend_rmb_level, TopTier::Weekend);
        const List<RewardConfig> packs = LoadPacks(fmt::format("WeekendPackConfigs{}", tier + 1));
        Offer(banObj1, packs[0], &PackData::weekend_buy_pack1);
        Offer(banObj2, packs[1], &PackData::weekend_buy_pack2);
        // A base value of 1.99 shows as $19.9.
        m_oldPriceText1->SetText("${:.1f}", baseValues1[tier] * kOldValueFactor);
        m_oldPriceText2->SetText("${:.1f}", baseValues2[tier] * kOldValueFactor);
    }

    void Offer(const Ref<PackCard>& card, const RewardConfig& pack, bool PackData::*bought) {
        card->Show(pack);
        card->buyBtn->SetInteractable(!(PackManager::GetPackData().*bought));
        // Captures pack by value, because the list it comes from ends with Start.
        OnTap(card->buyBtn, [this, pack, bought] { BuyGoods(pack, bought); });
    }

    void BuyGoods(const RewardConfig& pack, bool PackData::*bought) {
        // The flag must be set before HidePackBtn is triggered, since the button reads it then.
        PackManager::GetPackData().*bought = true;
        PackManager::SaveData();
        UIPopManager::RemovePopList(PopLayerName::WeekendPack);
        Sell(pack);
        Trigger(Event::HidePackBtn);
    }

    Ref<PackCard> banObj1;
    Ref<PackCard> banObj2;
    Ref<Text> m_oldPriceText1;
    Ref<Text> m_oldPriceText2;
    /// Of each pack, by tier.
    List<float> baseValues1;
    List<float> baseValues2;
};
DEFINE_COMPONENT(WeekendPack)

}  // namespace vireo
