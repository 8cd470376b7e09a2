// The merge board's shop, which sells single items for coins.

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "engine/ui/controls/ScrollView.h"
#include "map/shop/ShopLayer.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/merge/ShowMergeDetail.h"

namespace vireo {
namespace {

constexpr int kRefreshPrice = 200;

// Looks just at the kinds that start closed, since those are the ones that can open after an offer
// was drawn. One open kind without a slot is enough for a new offer.
bool LacksAnOpenKind(const List<MergeShopStep>& offer) {
    for (int kind = MergeId::kFirstClosedKind; kind <= MergeId::kKinds; ++kind) {
        const auto isOfKind = [kind](const MergeShopStep& slot) {
            return MergeId::Parse(slot.mergeId).value_or(MergeId{}).kind == kind;
        };
        if (MergeManager::IsKindOpen(kind) && std::ranges::none_of(offer, isOfKind)) return true;
    }
    return false;
}

}  // namespace

/// One slot.
class MergeShopItem : public Component {
    COMPONENT(MergeShopItem, Component, iconImage, coinText, countText, sellOutText, buyBtn, infoBtn)

public:
    // The slot works on its own copy of the stock. OnBuyEvent lowers this copy and the save's
    // count side by side, and the two must stay in step.
    void Init(MergeId id, const MergeConfig& config, const MergeShopStep& slot) {
        m_id = id;
        price = config.price;
        curCount = slot.curCount;
        MaxCount = slot.maxCount;
        iconImage->SetSprite(id.Picture());
        coinText->SetText(FormatCount(price));
        ShowCount();
        infoBtn->SetInfo(id);
        buyBtn->OnClick(this, &MergeShopItem::OnBuyEvent);
        // A slot emptied on an earlier visit gets its sold-out look at once, and so announces
        // itself to the shop while the list is still being built.
        if (curCount <= 0) ShowSoldOut();
    }

private:
    void OnBuyEvent() {
        // After the last sale the button stays active until the icon has flown up, so a quick
        // further tap can still arrive here.
        if (curCount <= 0) return;
        // Room is checked before payment, so that no coins go for an item the board could not
        // take.
        if (!MergeControl::Instance()->HasEmptyCell()) return Utils::ShowGuideTip2(kNoSpaceTip);
        if (!PayOrOpenShop(*GetComponentInParent<BaseUI>(), price, "buy_merge_item")) return;
        --curCount;
        ShowCount();
        // Lowers the stock in the save's list, from which ShowSlots rebuilds the slots the next
        // time.
        MergeManager::BuyShopItem(m_id.Text());
        MergeManager::UnlockItem(m_id);
        Trigger(Event::MergeAddItem, m_id.Text());
        AudioManger::PlaySound("merge/shop_buy");
        FlyUp();
    }

    // A copy flies, so the slot's own icon stays in place for the next purchase. With the last one
    // sold, the sold-out look waits until the flight is over; with stock left there is no such
    // callback.
    void FlyUp() {
        const Ref<Object> copy = Clone(iconImage, this);
        Tween rise(this);
        rise.On(copy).MoveBy({0, 100}, 1).Eased(Ease::OutSine).Fade(0, 0.6f).Delay(0.4f).ThenDestroy();
        if (curCount == 0) rise.OnComplete([this] { ShowSoldOut(); });
    }

    void ShowCount() { countText->SetText("{}/{}", curCount, MaxCount); }

    // The event makes the shop swap its two time labels, so one empty slot changes the display for
    // the whole offer.
    void ShowSoldOut() {
        buyBtn->SetInteractable(false);
        sellOutText->SetActive(true);
        iconImage->SetActive(false);
        countText->SetActive(false);
        infoBtn->SetActive(false);
        Trigger(Event::ShowRefreshMergeShop);
    }

    Ref<Image> iconImage;
    Ref<Text> coinText, countText, sellOutText;
    Ref<Button> buyBtn;
    Ref<ShowMergeDetail> infoBtn;

    MergeId m_id;
    int price = 0;
    int curCount = 0, MaxCount = 0;
};
DEFINE_COMPONENT(MergeShopItem)

/// The offer is rolled each day, when a kind has opened since, and on demand for coins.
class MergeShop : public BaseUI {
    COMPONENT(MergeShop, BaseUI, closeBtn, scrollRect, itemObj, timeDetailObj1, timeDetailObj2, refreshBtn)

    void Start() override {
        closeBtn->OnClick(this, &MergeShop::OnCloseEvent);
        refreshBtn->OnClick(this, &MergeShop::OnRefreshEvent);
        refreshBtn->GetComponentInChildren<Text>()->SetText(kRefreshPrice);
        // Must be listening before InitView, because a slot that is already sold out raises this
        // event while it is being set up.
        Listen(this, Event::ShowRefreshMergeShop, &MergeShop::OnShowRefreshShop);
        InitView();
    }

    void InitView() {
        MergeConfigData& data = MergeManager::GetMergeConfigData();
        const int today = DateTime::Now().DayOfYear();
        // Stores today while comparing with the day before it, so a second opening on the same day
        // finds them equal and keeps the offer.
        const bool isNewDay = std::exchange(data.shopRefleshDay, today) != today;
        // The null test has to stand before the dereference. Both branches end in ShowSlots, as
        // RefreshShopList calls it too.
        isNewDay || !data.shopLists || LacksAnOpenKind(*data.shopLists) ? RefreshShopList() : ShowSlots();
    }

    void OnRefreshEvent() {
        // Unless the payment goes through, the present offer stays untouched.
        if (!PayOrOpenShop(*this, kRefreshPrice, "refresh_merge_item")) return;
        RefreshShopList();
        AudioManger::PlaySound("merge/merge5");
    }

    void RefreshShopList() {
        // The new list replaces the old before the save event and before the slots are built, as
        // both work from the save.
        MergeManager::GetMergeConfigData().shopLists = MergeManager::DrawShopOffer();
        Trigger(Event::SaveMergeData);
        ShowSlots();
    }

    void ShowSlots() {
        // Goes before the slots are made: one that is sold out switches the labels over during its
        // Init, and a later reset would undo that.
        ShowDetail(false);
        RemoveAllShopList();
        const auto& slots = MergeManager::GetMergeConfigData().shopLists;
        if (!slots) return;
        for (const MergeShopStep& slot : *slots) {
            const std::optional<MergeId> id = MergeId::Parse(slot.mergeId);
            const MergeConfig* config = MergeManager::GetMergeData(slot.mergeId);
            // An offer may name an item that does not parse or has no row in the table. It is left
            // out, and the other slots still appear.
            if (!id || !config) continue;
            const Ref<MergeShopItem> item = Clone<MergeShopItem>(itemObj, scrollRect->content);
            item->SetActive(true);
            item->Init(*id, *config, slot);
        }
    }

    void RemoveAllShopList() {
        // Hidden, or they would hold their places in the grid until the frame's end.
        for (const Ref<Object>& old : scrollRect->content->Children()) old->SetActive(false);
        scrollRect->content->DestroyChildren();
    }

    void OnShowRefreshShop() { ShowDetail(true); }

    void ShowDetail(bool isSoldOut) {
        timeDetailObj1->SetActive(!isSoldOut);
        timeDetailObj2->SetActive(isSoldOut);
    }

    Ref<Button> closeBtn, refreshBtn;
    Ref<ScrollView> scrollRect;
    Ref<Object> itemObj;
    /// Shown before and after the first slot has sold out.
    Ref<Object> timeDetailObj1, timeDetailObj2;
};
DEFINE_COMPONENT(MergeShop)

/// Counts down to midnight, when the next offer is due.
class MergeShopTime : public Component {
    COMPONENT(MergeShopTime, Component, m_timeText)

    void Start() override {
        // Called once directly, so the label does not show its placeholder until the first tick.
        OnTimer();
        Every(1, 1, &MergeShopTime::OnTimer);
    }

    void OnTimer() {
        // At 22:00 there are 7200 seconds left, shown in hours. At 23:00 exactly 3600 are left,
        // which is no longer above the limit, so the minutes format takes over.
        const int seconds = kSecondsPerDay - SecondsToday();
        m_timeText->SetText(seconds > kSecondsPerHour ? FormatHours(seconds) : FormatMinutes(seconds));
    }

    Ref<Text> m_timeText;
};
DEFINE_COMPONENT(MergeShopTime)

}  // namespace vireo
