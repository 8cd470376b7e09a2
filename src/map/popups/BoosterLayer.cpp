/*
 * Fills the popup for one booster and sells it. `InitTool` sets the index and price that
 * `OnBuyClick` later charges and grants, so it has to run before a purchase.
 */
#include "map/popups/BoosterLayer.h"

#include "core/Core.h"
#include "core/data/BoosterConfig.h"
#include "engine/base/Strings.h"
#include "map/shop/ShopLayer.h"

namespace vireo {

DEFINE_COMPONENT(BoosterLayer)

void BoosterLayer::InitTool(int index) {
    Log::Info("init tool index {}", index);
    const BoosterData booster = BoosterConfig::Load().boosterDatas[index];
    m_curIndex = index;
    m_price = booster.price;
    m_titleText->SetText(booster.boosterName);
    m_detailText->SetText(booster.detail);
    m_priceText->SetText(FormatCount(booster.price));
    m_iconImage->SetSprite(RewardSprite(static_cast<RewardType>(index + 1)));
}

void BoosterLayer::ShowCoin() {
    // On the map the bar lies over the map's own; in a level that corner holds the level's header, so it comes in
    // below.
    constexpr float kBelowLevelHeader = -270;
    // Only the height changes here; x is kept as the starting point of the slide below.
    if (Global().isGaming) m_coinBg->SetAnchoredPosition({m_coinBg->AnchoredPosition().x, kBelowLevelHeader});
    Tween(m_coinBg).MoveAnchoredX(145, 0.3f);
}

void BoosterLayer::Start() {
    m_closeBtn->OnClick(this, &BoosterLayer::OnCloseEvent);
    m_buyBtn->OnClick(this, &BoosterLayer::OnBuyClick);
    m_coinBg->OnClick(this, &BoosterLayer::OnShowShopLayer);
}

void BoosterLayer::OnBuyClick() {
    constexpr int kBoostersSold = 3;
    // On false nothing is granted and this handler leaves the popup open, so the player can try
    // again.
    if (!PayOrOpenShop(*this, m_price, "buy_tool")) return;
    SaveManager::AddTool(static_cast<RewardType>(m_curIndex + 1), kBoostersSold, true);
    // Sent after the grant, so that listeners find the new boosters already in the save.
    Trigger(Event::BuyToolAction, m_curIndex);
    RevealCovered();
    Destroy();
}

void BoosterLayer::OnShowShopLayer() {
    AudioManger::PlayButtonSound();
    OpenOver("UI/layer/ShopLayer", Parent());
}

}  // namespace vireo
