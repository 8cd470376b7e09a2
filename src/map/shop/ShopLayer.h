#pragma once

#include "core/popup/BaseUI.h"
#include "core/reward/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ScrollView.h"

namespace vireo {

/// The pack that can be taken once, and the preference that says it has been.
inline constexpr std::string_view kSpecialOfferPack = "specialoffer";
inline constexpr std::string_view kSpecialOfferPref = "buy_special";

bool IsPassOnSale();

/// The row of "Configs/ShopConfigs" with this title, or else its first.
RewardConfig ShopPackOf(std::string_view id);

/// Takes the coins and asks for a write. When they are short, opens the shop in the screen's place and gives false.
bool PayOrOpenShop(BaseUI& screen, int price, std::string_view reason);

/// The coin shop, as the popup "UI/layer/ShopLayer" and as a page of the map.
class ShopLayer : public BaseUI {
    COMPONENT(ShopLayer, BaseUI, m_closeBtn, m_moreBtn, m_moreBar, m_scrollRect, m_isPage)

public:
    /// False while a popup shop or a remove-ads popup is open: an offer opened from the shop then returns to it.
    static bool& g_pageLayer();

    /// Grants the pack, with the coupon's bonus on its coins.
    void OnPayEvent(std::string_view packId);
    void ShowVireoPass();
    void ShowBigCatch();
    ACTIONS(ShopLayer, &ShopLayer::ShowVireoPass, &ShopLayer::ShowBigCatch)

private:
    /// Places in the template's list.
    enum Row { PassRow = 0, RemoveAdsRow = 2, SpecialRow = 3, BundleRow = 4, FirstViewRow = 9, CoinRow = 10 };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void InitView();
    void AddStartPackPanel();
    void ShowCoupon();
    void ShowFullList();
    void OnMoreEvent();
    void HideSpecialOffer();
    void BuyGoodSuccess();
    void OnBuyVireoPass();

    OptionalRef<Button> m_closeBtn;
    /// The popup's bar under the short list, which brings the rest; the page shows all at once.
    OptionalRef<Button> m_moreBtn;
    OptionalRef<Object> m_moreBar;
    Ref<ScrollView> m_scrollRect;
    bool m_isPage = false;
    /// The template's rows; a panel that is put before them is not among them.
    List<Ref<Object>> items;
};

}  // namespace vireo
