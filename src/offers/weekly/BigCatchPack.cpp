/*
 * Runs the weekly offer from its button to its rows. The popup builds a row per milestone for the
 * current tier, and one buy unlocks them all; reached milestones can then be claimed row by row.
 * Popup and badge share the saved PackData, and Event::UpdateBigcatchDot tells the badge to read
 * it again after a buy or a claim.
 */
#include "engine/base/Strings.h"
#include "engine/ui/controls/ScrollView.h"
#include "offers/PackManager.h"
#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"
#include "offers/weekly/BigCatch.h"
#include "offers/weekly/BigCatchItem.h"

namespace vireo {

/// "UI/pack/BigCatchBtn": its badge counts the milestones that wait.
class BigCatchBtn : public DeadlineButton {
    COMPONENT(BigCatchBtn, DeadlineButton, dotSprite)

    void Start() override {
        DeadlineButton::Start();
        // Only the icon keeps a badge, so other buttons neither listen nor count.
        if (!m_isIcon) return;
        Listen(this, Event::UpdateBigcatchDot, &BigCatchBtn::UpdateDot);
        UpdateDot();
    }

    void UpdateDot() {
        const PackData& data = PackManager::GetPackData();
        m_redDot->GetComponent<Image>()->SetSprite(dotSprite[data.bigcatch_is_buy ? 1 : 0]);
        // Reached milestones are counted before the buy as well; only the sprite tells the two
        // states apart.
        ShowDotCount(BigCatch::Unclaimed(data).Count());
    }

    /// Before the buy, and after it.
    List<Sprite> dotSprite;
};
DEFINE_COMPONENT(BigCatchBtn)

/// "UI/pack/BigCatchPack": the week's milestones, which one buy unlocks.
class BigCatchPack : public OfferPopup {
    COMPONENT(BigCatchPack, OfferPopup, itemPrefab, scroll, upToNumText, buyBtn, purchasedObj)

public:
    /// Skips to the next tier, for trying the tiers out.
    void NextPack() {
        NextTier(&PackData::bigcatch_buy_count, BigCatch::kTiers, &PackData::bigcatch_is_buy,
                 PopLayerName::BigCatchPack);
    }
    ACTIONS(BigCatchPack, &BigCatchPack::NextPack)

private:
    static constexpr int kRowsInView = 4;

    void Start() override {
        OfferPopup::Start();
        InitView(PackManager::GetPackData());
        OnTap(buyBtn, [this] { BuyGoodsAction(); });
    }

    void InitView(const PackData& data) {
        const int tier = BigCatch::Tier(data);
        Log::Info("buyCount {}", tier);
        int total = 0;
        for (const BigCatch::Milestone& milestone : BigCatch::kMilestones) {
            const auto row = Clone<BigCatchItem>(itemPrefab, scroll->content);
            row->SetActive(true);
            row->Init(milestone.wins, milestone.coins[tier], data.bigcatch_start_level);
            itemLists.push_back(row);
            // Every milestone counts, reached or not, so the text shows the most that the tier can
            // pay: 5000 for the first one.
            total += milestone.coins[tier];
        }
        upToNumText->SetText(FormatCount(total));
        // A loop of its own, because SetHasReward moves a row to the end: rows added later would
        // land behind it. `itemLists` itself stays in milestone order.
        for (const Ref<BigCatchItem>& row : itemLists) {
            if (BigCatch::IsClaimed(data, row->GetIndex())) row->SetHasReward();
        }
        // Bought at an earlier opening, so the locks vanish without animation. The rows must exist
        // by now.
        if (data.bigcatch_is_buy) ShowBought(0);
    }

    void BuyGoodsAction() {
        PackData& data = PackManager::GetPackData();
        // A second tap stops here, so one buy raises the count just once.
        if (std::exchange(data.bigcatch_is_buy, true)) return;
        // The flag and the count must change together. Tier takes one off while the flag is set,
        // so going from 0 to 1 leaves the tier, and the coins in the rows, as they were.
        ++data.bigcatch_buy_count;
        PackManager::SaveData();
        ShowBought(kRowsInView);
        Trigger(Event::UpdateBigcatchDot);
    }

    void ShowBought(int animatedRows) {
        // After a buy only the first four rows play the unlocking, as no more are in view; the
        // rest open silently.
        for (int i = 0; i < itemLists.Count(); ++i) itemLists[i]->SetUnLock(i < animatedRows);
        purchasedObj->SetActive(true);
        buyBtn->Parent()->SetActive(false);
    }

    Ref<BigCatchItem> itemPrefab;
    Ref<ScrollView> scroll;
    Ref<Text> upToNumText;
    Ref<Button> buyBtn;
    Ref<Object> purchasedObj;
    List<Ref<BigCatchItem>> itemLists;
};
DEFINE_COMPONENT(BigCatchPack)

}  // namespace vireo
