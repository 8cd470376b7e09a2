// The popup of the ice-cream board's pass, and the dot on its button.

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "engine/ui/controls/ScrollView.h"
#include "minigames/icecream/IceCreamItem.h"
#include "minigames/icecream/IceCreamNotices.h"
#include "minigames/icecream/IceCreamPass.h"
#include "minigames/shared/MergeImageConfig.h"

namespace vireo {

using IceCreamPass::Track;

/// One row: an ice cream between its free and its premium reward.
class IceCreamBuyItem : public Component {
    COMPONENT(IceCreamBuyItem, Component, freebg, vipBg, iconImage, numText, barImage, vipRewardItem, freeRewardImage,
              freeRewardText, coinSprite, claimFreeSprite, claimVipSprite, lockObj)

public:
    // The shop calls this once for each row. The index counts from 0 and is the key for every
    // later question to IceCreamPass, so it must match the row's place in the loaded list. The
    // row's list needs at least one entry, because its first is the premium reward.
    void Init(int index, const BookStep& row) {
        curIndex = index;
        // Rows count from 0 and picture levels from 1, so row 0 shows the ice cream of level 1.
        iconImage->SetSprite(MergeImageConfig::Load(kIceCreamPictures).OfLevel(index + 1));
        vipRewardItem->InitStep(row.list[0]);
        freeRewardText->SetText("x{}", row.needs);
        m_paysCoins = IceCreamPass::PaysCoins(row);
        if (m_paysCoins) {
            freeRewardImage->SetSprite(coinSprite);
            freeRewardImage->SetScale(0.85f);
        }
        // The bar is either full or left as the prefab has it; there is no partial progress within
        // a row.
        if (IceCreamPass::IsReached(index)) {
            barImage->SetFill(1);
            numText->SetText("1/1");
        }
        freebg->OnClick(this, &IceCreamBuyItem::OnClickFreeEvent);
        vipBg->OnClick(this, &IceCreamBuyItem::OnClickVipEvent);
        Refresh();
    }

    // Expects the premium track to be unlocked already: Refresh asks IceCreamPass again, and that
    // answer is what hides the lock.
    void SetUnLock() {
        Instantiate("game_prefabs/unlockSpine", this)->SetWorldPosition(lockObj->WorldPosition());
        Refresh();
    }

    int GetIndex() const { return curIndex; }

private:
    void OnClickFreeEvent() { Claim(Track::Free, freeRewardImage, m_paysCoins ? 1 : 1.2f); }
    void OnClickVipEvent() { Claim(Track::Premium, vipRewardItem, 0.9f); }

    // Keeps no state of its own but reads everything from IceCreamPass, so it can be called again
    // after any change.
    void Refresh() {
        ShowCell(Track::Free, freebg, claimFreeSprite);
        ShowCell(Track::Premium, vipBg, claimVipSprite);
        lockObj->SetActive(!IceCreamPass::IsUnlocked(Track::Premium));
    }

    // A cell has three looks: claimable, claimed, and neither of the two, when both marks are off.
    // The list of looks must hold two sprites, since the claim state picks index 0 or 1.
    void ShowCell(Track track, const Ref<Button>& cell, const List<Sprite>& looks) const {
        const bool canClaim = IceCreamPass::CanClaim(track, curIndex);
        cell->SetInteractable(canClaim);
        cell->GetComponent<Image>()->SetSprite(looks[canClaim ? 1 : 0]);
        cell->Find("claim")->SetActive(canClaim);
        cell->Find("Goubg")->SetActive(IceCreamPass::IsClaimed(track, curIndex));
    }

    // When the pass refuses the claim, nothing changes and no sound or icon appears. Otherwise the
    // cells are redrawn at once, ahead of the delayed flight.
    void Claim(Track track, const Ref<Object>& icon, float scale) {
        if (!IceCreamPass::Claim(track, curIndex)) return;
        Refresh();
        AudioManger::PlaySound("reward2");
        // The capture copies the icon's Ref, so the delayed call does not lean on the caller's
        // reference. The flying copy hangs under UIRoot, outside the row and its scroll view.
        After(0.1f, [=] { FloatReward(Clone(icon, Global().UIRoot), icon->WorldPosition(), {0, 50}, scale); });
    }

    /// Each has the children "claim" and "Goubg", the marks of a waiting and of a claimed reward.
    Ref<Button> freebg, vipBg;
    Ref<Image> iconImage, barImage, freeRewardImage;
    Ref<Text> numText, freeRewardText;
    Ref<RewardItem> vipRewardItem;
    Sprite coinSprite;
    /// A cell at rest, and one that can be claimed.
    List<Sprite> claimFreeSprite, claimVipSprite;
    Ref<Object> lockObj;

    int curIndex = 0;
    // Set in Init and read again on a tap, to choose the scale of the flying icon.
    bool m_paysCoins = false;
};
DEFINE_COMPONENT(IceCreamBuyItem)

class IceCreamShop : public BaseUI {
    COMPONENT(IceCreamShop, BaseUI, itemPrefab, scroll, closeBtn, buyBtn, purchasedObj)

    void Start() override {
        closeBtn->OnClick(this, &IceCreamShop::OnCloseEvent);
        buyBtn->OnClick(this, &IceCreamShop::BuyGoodsAction);
        ShowPremium();
        for (const BookStep& row : IceCreamPass::LoadRows().list) {
            const Ref<IceCreamBuyItem> item = Clone<IceCreamBuyItem>(itemPrefab, scroll->content);
            item->SetActive(true);
            // The count is read before the row is added, so it is this row's own index: 0 for the
            // first, 1 for the second.
            item->Init(itemLists.Count(), row);
            itemLists.push_back(item);
        }
        ScrollToFirstOpenRow();
    }

    /// The first that has a reward waiting or is still to be reached.
    void ScrollToFirstOpenRow() {
        // A premium reward that cannot be claimed does not hold a row back; only its free reward
        // must have been taken.
        const auto isDone = [](int index) {
            return IceCreamPass::IsClaimed(Track::Free, index) && !IceCreamPass::CanClaim(Track::Premium, index);
        };
        // The scan stops at the last row even when all are done. With no rows the limit is -1, so
        // it stays at 0 and the list is not touched.
        int first = 0;
        while (first < itemLists.Count() - 1 && isDone(first)) ++first;
        if (first == 0) return;
        scroll->SetVerticalPosition(1);
        // Measured to the row before the open one, so that a finished row stays in sight above it.
        // If rows are 200 apart and the open row is index 3, the distance is 400; with a range of
        // 1600 the position is 1 - 0.25 = 0.75, where 1 is the top.
        const float distance = itemLists[0]->LocalPosition().y - itemLists[first - 1]->LocalPosition().y;
        scroll->SetVerticalPosition(1 - Clamp01(distance / scroll->Range().y));
    }

    void BuyGoodsAction() {
        AudioManger::PlayButtonSound();
        // Comes before the rows and ShowPremium, which both ask whether the track is unlocked; in
        // the other order the locks and the buy button would stay.
        IceCreamPass::UnlockPremium();
        for (const Ref<IceCreamBuyItem>& item : itemLists) item->SetUnLock();
        ShowPremium();
    }

    void ShowPremium() {
        const bool isBuy = IceCreamPass::IsUnlocked(Track::Premium);
        purchasedObj->SetActive(isBuy);
        buyBtn->Parent()->SetActive(!isBuy);
    }

    Ref<Object> itemPrefab;
    Ref<ScrollView> scroll;
    Ref<Button> closeBtn, buyBtn;
    Ref<Object> purchasedObj;

    // Kept in the order of the loaded rows, so a position here is also the index that IceCreamPass
    // takes.
    List<Ref<IceCreamBuyItem>> itemLists;
};
DEFINE_COMPONENT(IceCreamShop)

/// Counts the rewards that wait.
class IceCreamBuyBtn : public Component {
    COMPONENT(IceCreamBuyBtn, Component, dotObj, numText)

    void Start() override {
        // The event only tells of later changes, so the first count is fetched here.
        UpdateDot();
        Listen(this, Event::IcecreamMergeShop, &IceCreamBuyBtn::UpdateDot);
    }

    void UpdateDot() {
        const int count = IceCreamPass::CountWaiting();
        dotObj->SetActive(count > 0);
        numText->SetText(count);
    }

    Ref<Object> dotObj;
    Ref<Text> numText;
};
DEFINE_COMPONENT(IceCreamBuyBtn)

}  // namespace vireo
