/*
 * Runs the coin shop as a popup or as a map page, with `m_isPage` choosing between a short list
 * that a button extends and the full list at once. Rows are reached by their fixed index in
 * `items`, and purchases hide the rows they make useless. A payment goes from `OnPayEvent` to
 * `PurchaseComplete::Grant`, which grants the pack; when the player leaves that popup, an event
 * refreshes the rows. An open popup shop clears the shared `g_pageLayer` flag, which decides how
 * the pass offer opens.
 */
#include "map/shop/ShopLayer.h"

#include "core/Core.h"
#include "core/save/VideoManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "map/scene/MapPages.h"
#include "map/shop/PurchaseComplete.h"
#include "offers/coupon/CouponCtrl.h"
#include "offers/timed/StarterPackPanel.h"

namespace vireo {
namespace {

struct ShopState {
    bool pageLayer = true;
};

/// Read once a launch: the map's shop page asks for each of its packs as it enters.
struct ShopPacks {
    List<RewardConfig> packs = Resources::LoadTable<ShopConfigs>("Configs/ShopConfigs").configs;
};

}  // namespace

DEFINE_COMPONENT(ShopLayer)

bool IsPassOnSale() {
    return Global().curLevel >= GameConfig::OpenVireoPass && !SaveManager::GetVireoData().buyGoldPass;
}

RewardConfig ShopPackOf(std::string_view id) {
    const List<RewardConfig>& packs = AppLocal<ShopPacks>().packs;
    const auto found = std::ranges::find(packs, id, &RewardConfig::title);
    // An unknown id falls back to the first row, so the table must not be empty. The result is a
    // copy, which a caller can change without touching the cached table.
    return found == packs.end() ? packs[0] : *found;
}

bool PayOrOpenShop(BaseUI& screen, int price, std::string_view reason) {
    AudioManger::PlayButtonSound();
    // Having exactly the price is enough: 100 coins pay for 100, while 99 open the shop and
    // nothing is taken.
    if (const int coins = SaveManager::GetWalletData().coin; coins < price) {
        Log::Info("no enough coin {}", coins);
        screen.OpenOver("UI/layer/ShopLayer", screen.Parent());
        return false;
    }
    SaveManager::AddCoin(-price, reason);
    Trigger(Event::ChangeCoin);
    return true;
}

bool& ShopLayer::g_pageLayer() {
    return AppLocal<ShopState>().pageLayer;
}

/// It fills the screen, so it has no panel for the base to find.
void ShopLayer::Awake() {
    if (m_isPage) return;
    const Ref<Object> body = m_scrollRect->Parent();
    // Dividing by the factor cancels the scale set next: at 0.8, a canvas 1000 wide gives a body
    // of 1250, which is drawn 1000 wide.
    body->SetSize(Screen::CanvasSize() / Screen::NarrowFactor());
    body->SetScale(Screen::NarrowFactor());
}

void ShopLayer::Start() {
    if (m_closeBtn) m_closeBtn->OnClick(this, &ShopLayer::OnCloseEvent);
    if (m_moreBtn) m_moreBtn->OnClick(this, &ShopLayer::OnMoreEvent);
    Listen(this, Event::HideSpecial, &ShopLayer::HideSpecialOffer);
    Listen(this, Event::BuyGoodSuccess, &ShopLayer::BuyGoodSuccess);
    Listen(this, Event::BuyVireoPass, &ShopLayer::OnBuyVireoPass);
    // Taken before the panels below are added as first siblings, or the `Row` indices would no
    // longer fit.
    items = m_scrollRect->content->Children();
    if (m_isPage) {
        ShowFullList();
    } else {
        InitView();
        g_pageLayer() = false;
    }
    if (Prefs::HasKey(kSpecialOfferPref)) HideSpecialOffer();
    AddStartPackPanel();
    ShowCoupon();
}

void ShopLayer::AddStartPackPanel() {
    const std::optional<VideoStep>& window = VideoManager::GetVideoData().starterPackData;
    if (!window || !window->IsRunning()) return;
    const auto panel = Instantiate<StarterPackPanel>("UI/pack/StarterPackPanel", m_scrollRect->content);
    panel->SetAsFirstSibling();
    panel->SetParent(this, m_isPage);
}

void ShopLayer::ShowCoupon() {
    Instantiate("UI/pack/CouponPanel", m_scrollRect->content)->SetAsFirstSibling();
    // The flag is cleared as it is read, so later openings skip the badges' action until something
    // sets it again.
    if (!std::exchange(SaveManager::GetGameProgress().coupon_first_open, false)) return;
    for (const Ref<CouponCtrl>& badge : GetComponentsInChildren<CouponCtrl>()) badge->ShowAction();
}

void ShopLayer::OnDestroy() {
    g_pageLayer() = true;
}

void ShopLayer::InitView() {
    const List<int> firstList{IsPassOnSale() ? PassRow : SpecialRow, BundleRow, FirstViewRow, CoinRow};
    for (int i = 0; i < items.Count(); ++i) items[i]->SetActive(firstList.Contains(i));
}

void ShopLayer::ShowFullList() {
    for (const Ref<Object>& row : items) row->SetActive(row != items[FirstViewRow]);
    if (m_moreBar) m_moreBar->SetActive(false);
    // The loop has just switched this row on, so it is decided again here; rows already bought are
    // hidden last.
    items[PassRow]->SetActive(IsPassOnSale());
    BuyGoodSuccess();
}

void ShopLayer::OnMoreEvent() {
    AudioManger::PlayButtonSound();
    ShowFullList();
}

void ShopLayer::HideSpecialOffer() {
    items[SpecialRow]->Child(0)->SetActive(false);
    items[SpecialRow]->Child(1)->SetActive(true);
}

void ShopLayer::BuyGoodSuccess() {
    if (SaveManager::GetVireoData().buyGoldPass) items[PassRow]->SetActive(false);
    if (SaveManager::GetWalletData().removeAds) items[RemoveAdsRow]->SetActive(false);
}

/// The popup has been hidden behind the offer, and so has the screen that it covers.
void ShopLayer::OnBuyVireoPass() {
    if (m_isPage) return BuyGoodSuccess();
    RevealCovered();
    Destroy();
}

void ShopLayer::OnPayEvent(std::string_view packId) {
    AudioManger::PlayButtonSound();
    GameProgress& progress = SaveManager::GetGameProgress();
    RewardConfig pack = ShopPackOf(packId);
    // The coupon is spent on this purchase, whichever pack it is. The bonus goes on the local copy
    // of the pack, before the grant below reads it.
    if (std::exchange(progress.coupon_open, false)) {
        pack.coin = WithCoupon(pack.coin, std::exchange(progress.coupon_num, 0.f));
        Trigger(Event::ShowCouponTip);
    }
    // Handing over `preObj` makes the result popup return to the screen that this shop covered,
    // and not to the shop, which as a popup is destroyed next.
    PurchaseComplete::Grant(pack, preObj);
    if (!m_isPage) return Destroy();
    TurnToPage(MapPage::Main);
    After(0.1f, &ShopLayer::BuyGoodSuccess);
}

void ShopLayer::ShowVireoPass() {
    constexpr std::string_view kOffer = "UI/vireopass/BuyPassLayer";
    AudioManger::PlayButtonSound();
    // With a popup shop open, the offer takes its place and can bring it back; otherwise it is
    // simply added under the root.
    if (g_pageLayer()) {
        Instantiate(kOffer, Global().UIRoot);
    } else {
        OpenOver(kOffer);
    }
}

void ShopLayer::ShowBigCatch() {
    AudioManger::PlayButtonSound();
    OpenOver("UI/pack/BigCatchPack");
}

}  // namespace vireo
