#include "map/shop/PurchaseComplete.h"
#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/pack/BlackFridayBtn"
class BlackFridayBtn : public OfferButton {
    COMPONENT(BlackFridayBtn, OfferButton)

    int64_t SecondsLeft() override { return SecondsUntil(DateTime(2023, 12, 26)); }
};
DEFINE_COMPONENT(BlackFridayBtn)

/// "UI/pack/BlackFriday": two packs, for sale at every opening. The popup queue does not wait for their rewards.
class BlackFridayPack : public OfferPopup {
    COMPONENT(BlackFridayPack, OfferPopup, m_cards)

    void Start() override {
        OfferPopup::Start();
        const List<RewardConfig> packs = LoadShopPacks("BlackConfigs");
        for (int i = 0; i < m_cards.Count(); ++i) {
            m_cards[i]->Show(packs[i]);
            OnTap(m_cards[i]->buyBtn, [this, pack = packs[i]] {
                PurchaseComplete::Grant(pack);
                Destroy();
            });
        }
    }

    List<Ref<PackCard>> m_cards;
};
DEFINE_COMPONENT(BlackFridayPack)

}  // namespace vireo
