/*
 * Shows the big catch and the pass only while each is on sale, with one dot per visible page, and
 * turns itself off when neither is left. The choice is made anew whenever the panel is enabled and
 * when an event reports a change to either offer.
 */
#include "core/Core.h"
#include "map/shop/ShopLayer.h"
#include "offers/PackManager.h"
#include "offers/shared/PageCtrl.h"
#include "offers/weekly/BigCatch.h"

namespace vireo {

/// The shop's carousel of the offers that are still for sale.
class GiftPanelCtrl : public Component {
    COMPONENT(GiftPanelCtrl, Component, dotImages, dotSprites, passObj, bigcatchObj)

    void OnEnable() override { ShowWhatIsOnSale(); }

    void ShowWhatIsOnSale() {
        bigcatchObj->SetActive(Global().curLevel >= BigCatch::kFirstLevel &&
                               !PackManager::GetPackData().bigcatch_is_buy);
        passObj->SetActive(IsPassOnSale());
        // The two flags add up to 0, 1 or 2 pages; dots from that number on are hidden.
        const int pages = bigcatchObj->IsActiveSelf() + passObj->IsActiveSelf();
        for (int dot = 0; dot < dotImages.Count(); ++dot) dotImages[dot]->SetActive(dot < pages);
        // Nothing here turns the panel on again; when something else does, OnEnable repeats the
        // check.
        if (pages == 0) SetActive(false);
    }

    void Start() override {
        // The shop's page stays in view while the pass is bought.
        Listen(this, Event::BuyVireoPass, &GiftPanelCtrl::ShowWhatIsOnSale);
        Listen(this, Event::UpdateBigcatchDot, &GiftPanelCtrl::ShowWhatIsOnSale);
        Listen(this, Event::ScrollDotIndex, [this](int page) {
            // A page without a visible dot is ignored, such as page 1 when one offer is left.
            const bool hasDot = page < dotImages.Count() && dotImages[page]->IsActiveSelf();
            if (hasDot) ShowPageDots(dotImages, dotSprites, page);
        });
    }

    List<Ref<Image>> dotImages;
    List<Sprite> dotSprites;
    Ref<Object> passObj;
    Ref<Object> bigcatchObj;
};
DEFINE_COMPONENT(GiftPanelCtrl)

}  // namespace vireo
