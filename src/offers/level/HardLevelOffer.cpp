/*
 * Sells one pack chosen by the saved tier. A buy is recorded and then granted, which ends the
 * popup; closing it instead leads on to the level's start screen.
 */
#include "core/popup/UIManager.h"
#include "offers/PackManager.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/pack/HardLevelOffer": one pack in place of a super-hard level's start screen, which its close button opens.
class HardLevelOffer : public OfferPopup {
    COMPONENT(HardLevelOffer, OfferPopup, banObj1)

    void Start() override {
        OfferPopup::Start();
        // A saved tier beyond the top one falls back to the top pack.
        const int tier = std::min(PackManager::GetPackData().hard_offer_level, TopTier::HardLevel);
        m_pack = LoadPacks("HardLevelConfigs")[tier];
        banObj1->Show(m_pack, tier);
        OnTap(banObj1->buyBtn, [this] { BuyGoods(); });
    }

    void BuyGoods() {
        // Recorded first, as `Sell` destroys the popup.
        PackManager::GetPackData().hard_offer_buy_pack = true;
        PackManager::SaveData();
        Sell(m_pack);
    }

    void OnCloseEvent2() override {
        OnCloseEvent();
        UIManager::OpenOnce("UI/layer/StartLayer", Global().UIRoot);
    }

    Ref<PackCard> banObj1;
    RewardConfig m_pack;
};
DEFINE_COMPONENT(HardLevelOffer)

}  // namespace vireo
