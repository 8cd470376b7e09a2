/*
 * Buys and claims in the offer popups and checks coins, saved progress and the popup queue. Most
 * tests write the wanted state to Packs() or Progress(), open a popup and tap it, since the popup
 * chooses its contents from that state. A double tap checks that an offer pays once, and a
 * relaunch straight after it that the payment was already saved. Coins are compared with a new
 * player's, or with the amount just before a purchase.
 */
#include "core/lives/LifeManager.h"
#include "core/popup/BaseUI.h"
#include "core/popup/UIPopManager.h"
#include "core/save/VideoManager.h"
#include "engine/base/Required.h"
#include "engine/base/Strings.h"
#include "offers/OfferTest.h"
#include "offers/shared/OfferTables.h"

namespace vireo {

using OfferPacks = OfferTest;
using enum RewardType;

TEST_F(OfferPacks, EveryTierPaysTheCoinsItShowsOnceAndSurvivesAKill) {
    struct Case {
        const char *popup, *card;
        int tiers;
        void (*setTier)(int);
    };
    // For popups with one tier, or whose own purchase moves them on: the starter pack reaches its
    // second tier by being bought.
    const auto none = [](int) {};
    const Case cases[] = {
        {"WeekendPack", "bg/banObj2", 7, [](int tier) { Packs().weekend_rmb_level = tier; }},
        {"ChooseOnePack", "bg/cards", 4, [](int tier) { Packs().choose_rmb_level = tier; }},
        {"HardLevelOffer", "bg/banObj1", 5, [](int tier) { Packs().hard_offer_level = tier; }},
        {"GrandpaPack", "bg/card", 7, [](int tier) { Progress().grandpaPackIndex = tier; }},
        {"StarterPack", "bg/card", 2, none},
        {"RemoveAds2", "bg/cards", 1, none},
        {"BlackFriday", "bg/list/content/cards", 1, none},
    };
    for (const Case& row : cases) {
        int lastShown = 0;
        for (int tier = 0; tier < row.tiers; ++tier) {
            SCOPED_TRACE(fmt::format("{} {}", row.popup, tier));
            row.setTier(tier);
            const int before = Wallet().coin;
            const Ref<Object> card = Open(fmt::format("UI/pack/{}", row.popup))->Find(row.card);
            // The amount is read from the card itself, with "1,000" turned into 1000, so the test
            // compares the payment with what the player sees and needs no price table.
            const int shown = ParseInt(Replace(card->GetComponentInChildren<Text>()->text, ",", ""));
            // exchange hands back the previous tier's amount and stores this one, so the coins
            // must rise from tier to tier. The start at 0 for each popup keeps different offers
            // from being compared.
            EXPECT_GT(shown, std::exchange(lastShown, shown));
            DoubleTap(card->Find("buyBtn"));
            Relaunch(true);
            EXPECT_EQ(Wallet().coin - before, shown);
        }
    }
    // The weekend popup was bought through its second card only, so just that card's flag may be
    // set.
    EXPECT_TRUE(Packs().weekend_buy_pack2 && Packs().choose_buy_pack && Packs().hard_offer_buy_pack);
    EXPECT_FALSE(Packs().weekend_buy_pack1);
    // The last tier set was 6, and buying it moved the index one on.
    EXPECT_EQ(Progress().grandpaPackIndex, 7);
    EXPECT_EQ(Required(VideoManager::GetVideoData().starterPackData, "the window").count, 2);
    EXPECT_EQ(Required(VideoManager::GetVideoData().noAdsPackData, "the window").continueTime, 0);
    EXPECT_TRUE(Wallet().removeAds);
}

TEST_F(OfferPacks, MergingKeepsCountsAndTimesApart) {
    List<RewardStep> all{{Coin, 1000}, {Hammer, 2}};
    AllList(all, {{Coin, 2000}, {Hammer, -30}});
    AllList(all, {{Coin, 3000}, {TNT, 1}, {Hammer, -15}});
    // A negative amount is a time and adds up apart from the counts: -30 and -15 give -45 beside
    // the 2 hammers. Kinds not yet in the list go to its end, which is why TNT follows the second
    // Hammer entry.
    EXPECT_EQ(all, (List<RewardStep>{{Coin, 6000}, {Hammer, 2}, {Hammer, -45}, {TNT, 1}}));
}

TEST_F(OfferPacks, TakingAllThreeRaisesTheTierAndRemovesTheButton) {
    const Ref<Object> button = Open("UI/pack/ChooseOneBtn");
    Run("tap ChooseOneBtn\nwait 0.4\ntap \"Get all three!\"");
    EXPECT_EQ(CoinsGained(), 6000);
    EXPECT_EQ(Wallet().tool_game_1.num, 2);
    EXPECT_EQ(Packs().choose_rmb_level, 1);
    // The reference was taken before the purchase and turns false once the button is destroyed.
    EXPECT_FALSE(button);
}

TEST_F(OfferPacks, AOneTimeOfferBoughtFromItsButtonLeavesTheQueue) {
    for (const auto& [name, popup, button] : {std::tuple{PopLayerName::ChooseOnePack, "ChooseOnePack", "bg/payAllBtn"},
                                              std::tuple{PopLayerName::StarterPack, "StarterPack", "bg/card/buyBtn"}}) {
        // Queued by hand first, so that the purchase has an entry to take out.
        UIPopManager::AddPopList(name);
        DoubleTap(Open(fmt::format("UI/pack/{}", popup))->Find(button));
        EXPECT_FALSE(UIPopManager::Queued().Contains(name)) << popup;
        CloseAll();
    }
}

TEST_F(OfferPacks, NextPackStepsThroughTheTiersAndWraps) {
    struct Case {
        const char* popup;
        int PackData::*tier;
        int top;
        bool PackData::*bought;
    };
    // With the visit's popups used up, the queue keeps what is put into it.
    Global().popLayerNum = 4;
    for (const Case& row : {Case{"BigCatchPack", &PackData::bigcatch_buy_count, 4, &PackData::bigcatch_is_buy},
                            Case{"WeekendPack", &PackData::weekend_rmb_level, 6, &PackData::weekend_buy_pack1},
                            Case{"ChooseOnePack", &PackData::choose_rmb_level, 3, &PackData::choose_buy_pack}}) {
        // Starts one below the top, so two steps show both the climb and the wrap: the big catch
        // goes from 3 to 4, then to 0.
        Packs().*row.tier = row.top - 1;
        for (const int expected : {row.top, 0}) {
            // Set again before each step, as a new tier must come up unbought.
            Packs().*row.bought = true;
            Open(fmt::format("UI/pack/{}", row.popup))->GetComponent<BaseUI>()->FindAction("NextPack", 0)();
            Step();
            EXPECT_EQ(Packs().*row.tier, expected) << row.popup;
            EXPECT_FALSE(Packs().*row.bought) << row.popup;
        }
    }
    // Two steps for each of three packs leave three entries, not six.
    EXPECT_EQ(UIPopManager::Queued().Count(), 3);
}

TEST_F(OfferPacks, TheCrazyGiftUnlocksThoughItWaitedBehindAnotherPopup) {
    Progress().ice_has_buy = true;
    Progress().ice_buy_day = DateTime::Now();
    Open("UI/pack/BigCatchPack");
    // Opened while the other popup is still up, so day 1 has to unlock after that one closes. Day
    // 2 stays locked, as the purchase has only just been made.
    Open("UI/NewView/BreakIcePack");
    Run("tap BigCatchPack/bg/closeBtn\nwait 2\nexpect no day1/lock\nexpect day2/lock\ntap \"Claim\"");
    EXPECT_EQ(CoinsGained(), 1000);
}

TEST_F(OfferPacks, GrandpaHasNothingAboveHisLastRung) {
    SetSpendingTier(3);
    Progress().grandpaPackIndex = 4;
    Open("UI/pack/GrandpaPack");
    // At this tier index 4 lies past the last rung, so the button closes the popup without paying
    // or moving the index.
    Run("tap \"Get\"\nuntil no GrandpaPack");
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(Progress().grandpaPackIndex, 4);
}

TEST_F(OfferPacks, ABigCatchRowPaysOnlyWhenReachedAndBought) {
    Packs().bigcatch_start_level = 3;
    Packs().bigcatch_buy_count = 7;
    Open("UI/pack/BigCatchPack");
    // The taps go through the refusals in turn: the 5-level row is not reached yet, the 2-level
    // row is reached but not bought. Only after the purchase does a row pay, here the one for 3
    // levels.
    Run(R"(expect "16,500"
           tap "Win 5 levels!"
           until "Win more levels to unlock!"
           tap "Win 2 levels!"
           until "Buy now to claim this reward!"
           tap "Get"
           expect no "Get"
           tap "Win 3 levels!")");
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 1000);
    EXPECT_EQ(Packs().bigcatch_claim_lv_list, List<int>{3});
    // What reached rows still hold, unclaimed, after the relaunch.
    EXPECT_EQ(PackManager::BigCatchHasReward(), 500 + 800);
}

TEST_F(OfferPacks, TheHundredLevelPackPaysThreeBoxesEvenAcrossAKill) {
    Open("UI/pack/100LvPack");
    Run("tap 5,5\ntap closeBtn\nwait 0.4\ntap \"Go back\"\nwait 0.4\ntap \"Get\"\ntap \"Free\"");
    EXPECT_EQ(CoinsGained(), 600);
    Run("wait 2\ntap \"Free\"\nwait 1\nexpect no closeBtn");
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 1200);
    // Each box holds 600 coins. Two were paid on the screen before the relaunch, and Init pays the
    // third; the second call must add nothing, so the total stops at 1800.
    PackManager::Init(Global().UIRoot);
    PackManager::Init(Global().UIRoot);
    EXPECT_EQ(CoinsGained(), 1800);

    const Ref<Object> next = Open("UI/pack/100LvPack");
    EXPECT_EQ(Packs().hundred_offer_level, 1);
    Run("tap closeBtn\nwait 0.4\ntap \"Give up\"\nwait 0.4");
    EXPECT_FALSE(next);
    Open("UI/pack/100LvPack");
    EXPECT_EQ(Packs().hundred_offer_level, 0);
    EXPECT_EQ(CoinsGained(), 1800);
}

TEST_F(OfferPacks, ThePiggyBankSellsFromItsMinimumAndAtMostItsFullAmount) {
    Progress().piggy_coin = 2000;
    Open("UI/piggy/PiggyBank");
    Run("expect no \"Get\"\ntap \"OK\"\nwait 0.4");
    EXPECT_FALSE(Open("UI/piggy/PiggyBank")->Find<Button>("bg/buyBtn")->interactable);
    CloseAll();

    // Above the full amount: 4000 is paid, and the 500 beyond it is not kept for the next bank.
    Progress().piggy_coin = 4500;
    const Ref<Object> bank = Open("UI/piggy/PiggyBank");
    Run("expect \"Piggy bank is full!*\"");
    UIPopManager::AddPopList(PopLayerName::PiggyBank);
    // With the visit's popups used up, the entry stays queued until the purchase removes it.
    Global().popLayerNum = 4;
    DoubleTap(bank->Find("bg/buyBtn"));
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::PiggyBank));
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 4000);
    EXPECT_EQ(Progress().piggy_coin, 0);
    EXPECT_TRUE(Progress().piggy_finish);
}

TEST_F(OfferPacks, TheCrazyGiftUnlocksEvery24HoursAndEndsWithItsThirdClaim) {
    const char* popup = "UI/NewView/BreakIcePack";
    Open(popup);
    Run("expect no \"Claim\"\ntap \"Get\"\nwait 2\ntap day1/Image/btn\nclock +23h");
    EXPECT_EQ(CoinsGained(), 1000);
    EXPECT_EQ(Wallet().tool_game_1.num, 1);
    Open(popup);
    // The two clock steps add up: 23 hours leave day 2 locked, and 23 + 27 = 50 hours are past the
    // 48 that day 3 needs.
    Run("expect \"See you tomorrow!\"\nexpect no \"Claim\"\nclock +27h");
    CloseAll();
    // The third day is claimed before the second, so the end has to depend on all claims being
    // made and not on the last day alone.
    for (const char* day : {"bg/day3/Image/btn", "bg/day2/Image/btn"}) {
        EXPECT_FALSE(Progress().ice_finish);
        DoubleTap(Open(popup)->Find(day));
        Relaunch(true);
    }
    EXPECT_EQ(CoinsGained(), 2000);
    EXPECT_TRUE(Progress().ice_finish);
}

TEST_F(OfferPacks, FreeLivesWaitASecondForTheirTap) {
    Open("UI/NewView/FreeLivesReward");
    // Only the 0.4 seconds of Open have passed, so this tap must do nothing.
    Run("tap 100,100");
    EXPECT_EQ(LifeManager::UnlimitSecondsLeft(), 0);
    Run("wait 1\ntap 100,100\nexpect no FreeLivesReward");
    Relaunch(true);
    // Half an hour in seconds, with room for the time that runs during the relaunch.
    EXPECT_NEAR(LifeManager::UnlimitSecondsLeft(), 1800, 2);
    EXPECT_EQ(SaveManager::GetSingleData().free_reward_lives, 63);
}

}  // namespace vireo
