/*
 * Offers the coins gathered in the piggy bank through a button and a popup, along with a countdown
 * to Monday. The button and the popup both read the saved GameProgress and the current PiggyTier,
 * so neither passes an amount to the other. A tap on the button creates the popup, which fixes the
 * amount for sale when it opens. A purchase empties the saved count, sells that amount and then
 * triggers HidePiggyBtn, on which the button destroys itself.
 */
#include "core/reward/Unshown.h"
#include "core/widgets/CountdownLabel.h"
#include "core/widgets/Progress.h"
#include "engine/base/Strings.h"
#include "map/gates/Piggy.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// The time to the end of the piggy bank's week.
class PiggyTime : public Component {
    COMPONENT(PiggyTime, Component, m_timer)

    void Start() override {
        // Takes a function, not a number, so that the seconds are worked out when it is called.
        m_timer->Run([] { return SecondsUntilNext(Monday); });
    }

    Ref<CountdownLabel> m_timer;
};
DEFINE_COMPONENT(PiggyTime)

/// "UI/piggy/piggyBtn": shows the coins saved.
class PiggyBtn : public Component {
    COMPONENT(PiggyBtn, Component, numText, iconBtn, coinObj, fullObj)

    void Start() override {
        iconBtn->OnClick(this, &PiggyBtn::OnShowLayer);
        Listen(this, Event::HidePiggyBtn, [this] { Destroy(); });
        Listen(this, Event::BuyGoodSuccess, &PiggyBtn::InitUi);
        Listen(this, Event::ShownCountChanged, &PiggyBtn::InitUi);
        InitUi();
    }

    // Runs at the start and again after a purchase or a change of the shown count, so it must stay
    // repeatable.
    void InitUi() {
        GameProgress& progress = SaveManager::GetGameProgress();
        const int full = PiggyTier::Current().full;
        // Without the coins still hopping in.
        const int shown = Unshown::Shown(HeldKind::PiggyCoins, progress.piggy_coin);
        // With 1000 as full, 1000 saved and 50 still on their way, 950 are shown and the button
        // does not look full yet.
        fullObj->SetActive(shown >= full);
        coinObj->SetActive(shown < full);
        numText->SetText(FormatCount(shown));
        // Goes by the saved count, not the shown one, so a bank that lacks just the coins on their
        // way does not set the flag.
        if (progress.piggy_coin < full) progress.piggy_open = true;
    }

    void OnShowLayer() {
        AudioManger::PlayButtonSound();
        Instantiate("UI/piggy/PiggyBank", Global().UIRoot);
    }

    Ref<Text> numText;
    Ref<Button> iconBtn;
    Ref<Object> coinObj;
    Ref<Object> fullObj;
};
DEFINE_COMPONENT(PiggyBtn)

/// "UI/piggy/PiggyBank": sells the coins that won levels have put by, once there are enough.
class PiggyBank : public OfferPopup {
    COMPONENT(PiggyBank, OfferPopup, barImage, totalText, detailText, buyBtn, m_fullBadge, okBtn, coinObj1, coinObj2,
              price_image, price_disabledSprite)

    void Start() override {
        OfferPopup::Start();
        okBtn->OnClick(this, &BaseUI::OnCloseEvent);
        OnTap(buyBtn, [this] { Buy(); });
        InitUi();
    }

    void InitUi() {
        GameProgress& progress = SaveManager::GetGameProgress();
        const PiggyTier tier = PiggyTier::Current();
        // The cap keeps the bar's share at 1 or below and lets ShowOffer test for a full bank by
        // equality: 1200 saved with 1000 as full gives 1000.
        total = std::min(progress.piggy_coin, tier.full);
        ShowAmounts(tier);
        // Reads the flag and clears it in one step, so the explanation with its OK button comes up
        // once; Buy sets the flag again for the next bank.
        const bool isFirst = std::exchange(progress.piggy_first, false);
        okBtn->SetActive(isFirst);
        buyBtn->SetActive(!isFirst);
        if (!isFirst) return ShowOffer(tier);
        detailText->SetText("Beat levels to collect at least {0} coins to buy at a great price!",
                            FormatCount(tier.buyMinimum));
        // Written now, before the queue's note that the popup has opened, which its start writes next: a kill between
        // the two shows the bank again rather than leaving its first look unshown and no longer owed.
        SaveManager::SaveGameData();
        SaveManager::Flush();
    }

    void ShowAmounts(const PiggyTier& tier) {
        // The casts keep the fraction that a division of whole numbers would drop; tier.full must
        // not be zero.
        const auto share = [&](int coins) { return static_cast<float>(coins) / static_cast<float>(tier.full); };
        coinObj1->GetComponentInChildren<Text>()->SetText(FormatCount(tier.buyMinimum));
        coinObj2->GetComponentInChildren<Text>()->SetText(FormatCount(tier.full));
        // The place is measured from the bar's middle, hence the 0.5: on a bar 400 wide, a minimum
        // of 750 out of 1000 gives 400 * (0.75 - 0.5) = 100.
        coinObj1->SetLocalPosition({barImage->Size().x * (share(tier.buyMinimum) - 0.5f), coinObj1->LocalPosition().y});
        totalText->SetText(FormatCount(total));
        barImage->SetPercent(share(total));
    }

    void ShowOffer(const PiggyTier& tier) {
        // A tier past the end of the pictures falls back to the first. The same index serves
        // price_disabledSprite, which therefore needs at least as many entries.
        const int look = SpendingTier() < price_image.Count() ? SpendingTier() : 0;
        buyBtn->GetComponent<Image>()->SetSprite(price_image[look]);
        buyBtn->disabledSprite = price_disabledSprite[look];
        buyBtn->SetInteractable(total >= tier.buyMinimum);
        if (total < tier.buyMinimum)
            return detailText->SetText("Keep completing levels and earn at least {0} coins to buy!",
                                       FormatCount(tier.buyMinimum));
        // The minimum is reached from here on, so its mark goes. With bounds of 500 and 1000, 499
        // has returned above, 500 can be bought, and 1000 also shows the badge.
        coinObj1->SetActive(false);
        m_fullBadge->SetActive(total == tier.full);
        detailText->SetText(total == tier.full ? "Piggy bank is full!\nHurry to buy it at a great price!"
                                               : "You can buy it or continue to fill up your piggy bank!");
    }

    // The saved count can be cleared before the sale because total has held the amount since
    // InitUi.
    void Buy() {
        GameProgress& progress = SaveManager::GetGameProgress();
        progress.piggy_coin = progress.piggy_get = 0;
        progress.piggy_first = true;
        progress.piggy_open = false;
        progress.piggy_finish = true;
        progress.piggy_buy_day = DateTime::Now().DayOfYear();
        UIPopManager::RemovePopList(PopLayerName::PiggyBank);
        Sell({.coin = total});
        Trigger(Event::HidePiggyBtn);
    }

    Ref<LoadBarCtrl> barImage;
    Ref<Text> totalText;
    Ref<Text> detailText;
    Ref<Button> buyBtn;
    Ref<Object> m_fullBadge;
    Ref<Button> okBtn;
    Ref<Object> coinObj1;  ///< marks the minimum on the bar
    Ref<Object> coinObj2;  ///< marks the full amount
    /// The buy button's pictures, by spending tier.
    List<Sprite> price_image;
    List<Sprite> price_disabledSprite;
    int total = 0;
};
DEFINE_COMPONENT(PiggyBank)

}  // namespace vireo
