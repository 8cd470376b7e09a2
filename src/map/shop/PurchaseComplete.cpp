/*
 * Grants a bought pack to the save as soon as the result popup receives it, then lets the player
 * leave by one path that both buttons share. The pack is kept in `m_config`, so that leaving can
 * announce it when there is no covered screen to return to.
 */
#include "map/shop/PurchaseComplete.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "engine/io/Prefs.h"
#include "map/shop/ShopLayer.h"

namespace vireo {

DEFINE_COMPONENT(PurchaseComplete)

namespace {
constexpr std::string_view kTemplate = "UI/layer/PurchaseComplete";
}

Ref<PurchaseComplete> PurchaseComplete::Open() {
    return RequireComponent<PurchaseComplete>(UIManager::Open(kTemplate, Global().UIRoot));
}

Ref<PurchaseComplete> PurchaseComplete::Grant(const RewardConfig& pack, const Ref<Object>& covered) {
    const auto popup = RequireComponent<PurchaseComplete>(UIManager::OpenOver(covered, kTemplate, Global().UIRoot));
    popup->SetReward(pack);
    return popup;
}

void PurchaseComplete::SetReward(const RewardConfig& pack) {
    m_config = pack;
    SaveManager::GrantBundle(pack, "purchase");
    // Only the one-time pack goes on from here: the preference is stored first, and shops are told
    // a moment later.
    if (pack.title != kSpecialOfferPack) return;
    Prefs::SetInt(kSpecialOfferPref, 1);
    CallAfter(SceneOwner(), 0.1f, [] { Trigger(Event::HideSpecial); });
}

void PurchaseComplete::Start() {
    m_continueBtn->OnClick(this, &PurchaseComplete::OnContinueEvent);
    m_closeBtn->OnClick(this, &PurchaseComplete::OnContinueEvent);
}

void PurchaseComplete::OnContinueEvent() {
    // The first call sets the flag, so a second tap can't run `doneAction` or raise the events
    // again.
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
