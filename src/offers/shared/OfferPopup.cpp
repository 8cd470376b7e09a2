/*
 * Gives the offer popups their shared flow: guarded taps lead to a sale, a close or a return to
 * the popup queue.
 */
#include "offers/shared/OfferPopup.h"

#include "core/popup/UIManager.h"
#include "map/shop/PurchaseComplete.h"
#include "offers/PackManager.h"

namespace vireo {

DEFINE_COMPONENT(OfferPopup)

void OfferPopup::Start() {
    OnTap(m_closeBtn, [this] { OnCloseEvent2(); });
}

void OfferPopup::OnTap(const Ref<Button>& button, Action action) {
    button->OnClick(this, [this, action] {
        if (!isClosing && !IsDoomed()) action();
    });
}

void OfferPopup::Sell(const RewardConfig& pack) {
    PurchaseComplete::Grant(pack, preObj);
    LeaveRewarded();
}

void OfferPopup::LeaveRewarded() {
    // Set before the popup goes, so that the flag is already there when its end is handled.
    RequireComponent<UIInterface>(this)->isReward = true;
    Destroy();
}

void OfferPopup::Requeue(PopLayerName name) {
    UIPopManager::AddPopList(name);
    Destroy();
}

void OfferPopup::NextTier(int PackData::*tier, int top, bool PackData::*bought, PopLayerName name) {
    PackData& data = PackManager::GetPackData();
    // With a top tier of 3, tier 3 becomes 4 and wraps to 0.
    if (++(data.*tier) > top) data.*tier = 0;
    data.*bought = false;
    PackManager::SaveData();
    Requeue(name);
}

}  // namespace vireo
