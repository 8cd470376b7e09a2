#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/pack/GrandpaPackBtn": until Saturday, or a buy.
class GrandpaBtn : public OfferButton {
    COMPONENT(GrandpaBtn, OfferButton)

    void Start() override {
        OfferButton::Start();
        if (m_isIcon) Listen(this, Event::BuyGrandpaPack, [this] { Destroy(); });
    }

    int64_t SecondsLeft() override { return SecondsUntilWeekday(Saturday); }
};
DEFINE_COMPONENT(GrandpaBtn)

/// "UI/pack/GrandpaPack": one rung of a ladder that each buy climbs for the rest of the month.
class GrandpaPack : public OfferPopup {
    COMPONENT(GrandpaPack, OfferPopup, m_card, m_soldOutNote, caidaiObj)

    void Start() override {
        OfferPopup::Start();
        caidaiObj->SetScale(scale);
        const int index = SaveManager::GetGameProgress().grandpaPackIndex + SpendingTier();
        // A popup that waited in the queue can open after the last rung has been bought.
        const bool isSoldOut = index >= m_card->TierCount();
        m_soldOutNote->SetActive(isSoldOut);
        if (isSoldOut) return OnTap(m_card->buyBtn, [this] { OnCloseEvent(); });
        const RewardConfig pack = LoadShopPacks("GrandPaConfigs")[index];
        m_card->Show(pack, index);
        OnTap(m_card->buyBtn, [this, pack] { Buy(pack); });
    }

    void Buy(const RewardConfig& pack) {
        GameProgress& progress = SaveManager::GetGameProgress();
        ++progress.grandpaPackIndex;
        progress.grandpaAlreadyBuy = true;
        Sell(pack);
        Trigger(Event::BuyGrandpaPack);
    }

    Ref<PackCard> m_card;
    Ref<Object> m_soldOutNote;
    Ref<Object> caidaiObj;
};
DEFINE_COMPONENT(GrandpaPack)

}  // namespace vireo
