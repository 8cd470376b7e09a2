#include "map/shop/PurchaseComplete.h"

#include "core/Core.h"
#include "core/base/Countdown.h"
#include "core/lives/LifeManager.h"
#include "engine/io/Prefs.h"
#include "map/shop/ShopLayer.h"

namespace vireo {

DEFINE_COMPONENT(PurchaseComplete)

void GrantBundle(const RewardConfig& bundle, std::string_view reason) {
    if (bundle.unlimitLife > 0) LifeManager::SetUnlimit(bundle.unlimitLife * kSecondsPerMinute);
    if (bundle.isRemoveAd) SaveManager::GetWalletData().removeAds = true;
    SaveManager::SaveRewardData(bundle.list, reason);
    if (bundle.coin > 0) SaveManager::AddCoin(bundle.coin, reason);
}

Ref<PurchaseComplete> PurchaseComplete::Open() {
    return Instantiate<PurchaseComplete>("UI/layer/PurchaseComplete", Global().UIRoot);
}

Ref<PurchaseComplete> PurchaseComplete::Grant(const RewardConfig& pack) {
    const Ref<PurchaseComplete> popup = Open();
    popup->SetReward(pack);
    return popup;
}

void PurchaseComplete::SetReward(const RewardConfig& pack) {
    m_config = pack;
    GrantBundle(pack, "purchase");
    if (pack.title != kSpecialOfferPack) return;
    Prefs::SetInt(kSpecialOfferPref, 1);
    CallAfter(SceneOwner(), 0.1f, [] { Trigger(Event::HideSpecial); });
}

void PurchaseComplete::Start() {
    m_continueBtn->OnClick(this, &PurchaseComplete::OnContinueEvent);
    m_closeBtn->OnClick(this, &PurchaseComplete::OnContinueEvent);
}

void PurchaseComplete::OnContinueEvent() {
    if (std::exchange(isClosing, true)) return;
    if (doneAction) doneAction();
    AudioManger::PlayButtonSound();
    Destroy();
    if (preObj) {
        RevealCovered();
        Trigger(Event::ChangeCoin);
    } else if (m_config) {
        Trigger(Event::OnGetReward, *m_config);
    }
    Trigger(Event::BuyGoodSuccess);
}

}  // namespace vireo
