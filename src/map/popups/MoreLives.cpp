#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "core/reward/Unshown.h"
#include "map/shop/PurchaseComplete.h"
#include "map/shop/ShopLayer.h"
#include "platform/ads/VideoButton.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo {

/// Offers lives: one for a video, a refill for coins, a pack, and those that team-mates have sent.
/// In a level it adds them and returns to the lose screen; on the map they fly in, and the start screen is left.
class MoreLives : public BaseUI {
    COMPONENT(MoreLives, BaseUI, m_closeBtn, m_buyBtn, m_priceText, m_payBtn, m_freeBtn, m_freeBtnTeam)

    static constexpr int kRefillPrice = 900;

    void Start() override {
        m_priceText->SetText(kRefillPrice);
        m_closeBtn->OnClick(this, &MoreLives::OnCloseEvent);
        m_buyBtn->OnClick(this, &MoreLives::OnBuyLives);
        m_payBtn->OnClick(this, &MoreLives::OnPayEvent);
        m_freeBtnTeam->OnClick(this, &MoreLives::OnShowFreeLives);
        m_freeBtn->completeAction.Add(this, &MoreLives::OnVideoSuccess);
    }

    void OnVideoSuccess() {
        UserEventSdk::Event("video_addLife", "level", Global().curLevel);
        Give(1);
    }

    void OnBuyLives() {
        if (PayOrOpenShop(*this, kRefillPrice, "buy_lives")) Give(LifeManager::MaxLife());
    }

    void Give(int lives) {
        const int before = SaveManager::GetWalletData().energy;
        LifeManager::GiveLives(lives);
        if (!Global().isGaming) {
            // The bar keeps its count until the heart lands, or the map is left.
            Unshown::Hold(HeldKind::Lives, SaveManager::GetWalletData().energy - before, Global().UIRoot);
            Trigger(Event::FlyLives, lives);
        }
        Leave();
    }

    void OnPayEvent() {
        AudioManger::PlayButtonSound();
        PurchaseComplete::Grant(ShopPackOf("vireofavor"), Global().isGaming ? preObj : Ref<Object>());
        if (!Global().isGaming) return Leave();
        LifeManager::AddLife(LifeManager::MaxLife());
        Destroy();
    }

    void OnShowFreeLives() {
        AudioManger::PlaySound("button");
        Instantiate("team/FreeLives", Global().UIRoot);
        Leave();
    }

    void Leave() {
        if (Global().isGaming) return OnCloseEvent();
        DropCovered();
        Destroy();
    }

    Ref<Button> m_closeBtn, m_buyBtn, m_payBtn, m_freeBtnTeam;
    Ref<Text> m_priceText;
    Ref<VideoButton> m_freeBtn;
};
DEFINE_COMPONENT(MoreLives)

}  // namespace vireo
