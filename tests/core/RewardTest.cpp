/*
 * Checks how rewards are shown, doubled and claimed, using the real templates and simulated taps.
 * A RewardStep pairs a type with a number, and the sign matters throughout: a positive number is a
 * count, while a negative one is a time in minutes. The popup tests use waits and taps to pin down
 * when a claim is accepted and when a bubble closes.
 */
#include "core/reward/Bubbles.h"
#include "core/reward/RewardCtrl.h"
#include "core/reward/RewardItem.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

using enum RewardType;
using Rewards = UiTest;

TEST_F(Rewards, EachDisplayCountsInItsOwnWay) {
    struct Case {
        RewardStep step;
        const char *item, *bubble, *bubble2, *gain;
    };
    // The same step reads differently by display: 90 minutes are "1h 30m" on the item and in both
    // bubbles, but "90m" in the gain. The first bubble drops the "x" for 250 coins and keeps it
    // for 80. Zero is a time on the item and the gain, yet a count in the bubbles.
    for (const Case& c : {Case{{Coin, 250}, "250", "250", "x250", "+250"},
                          {{Coin, 80}, "80", "x80", "x80", "+80"},
                          {{Rocket, -90}, "1h 30m", "1h 30m", "1h 30m", "90m"},
                          {{limitLife, -120}, "2h", "2h", "2h", "120m"},
                          {{limitLife, -59}, "59m", "59m", "59m", "59m"},
                          {{TNT, 0}, "0m", "x0", "x0", "0m"},
                          {{Glove, 3}, "x3", "x3", "x3", "x3"},
                          {{cardPack_3, 2}, "", "", "", ""}}) {
        const auto item = Instantiate<RewardItem>("Reward/rewardItem_tool", Global().UIRoot);
        item->InitStep(c.step);
        EXPECT_EQ(item->m_numText->text, c.item);
        EXPECT_EQ(item->Find("unlimtBg")->IsActive(), c.step.num <= 0);

        const auto bubble = Instantiate<ShowBoxes>("UI/vireopass/showBoxes", Global().UIRoot);
        bubble->SetReward({c.step});
        EXPECT_EQ(bubble->GetComponentInChildren<Text>()->text, c.bubble);
        const auto bubble2 = Instantiate<ShowBoxes>("UI/vireopass/showBoxes2", Global().UIRoot);
        bubble2->SetReward2({c.step});
        EXPECT_EQ(bubble2->GetComponentInChildren<Text>()->text, c.bubble2);
        const auto gain = Instantiate<RewardGet2>("UI/vireopass/rewardGet2", Global().UIRoot);
        gain->Init(c.step.type, c.step.num);
        const Ref<Text> gained = gain->Find<Text>("numText");
        // A hidden text counts as empty, which is how a card pack passes here.
        EXPECT_EQ(gained->IsActive() ? gained->text : "", c.gain);
    }
}

TEST_F(Rewards, TapToClaimLooksReadyOnlyWhenItTakesTheTap) {
    int claims = 0;
    const Ref<RewardCtrl> popup = RewardCtrl::Open({.list = {{Coin, 100}, {TNT, 2}}}, [&](bool) { ++claims; });
    Run("until \"Tap to claim\"");
    const Ref<CanvasGroup> prompt = popup->Find("continueText")->GetComponent<CanvasGroup>();
    ASSERT_TRUE(prompt);
    // The prompt is found while it is still fading in, and at that point the popup must not take
    // taps yet.
    EXPECT_LT(prompt->alpha, 1);
    EXPECT_FALSE(Input::TakesTaps(popup));
    Run("until tappable \"Tap to claim\"\ntap \"Tap to claim\"\nwait 1");
    EXPECT_EQ(claims, 1);
}

TEST_F(Rewards, DoublingAlsoDoublesATime) {
    BookConfigs table{{{.list = {{Coin, 500}, {Rocket, -30}}}}};
    // Doubles the table's entry in place: 500 coins become 1000 and -30 minutes become -60.
    table.DoubleReward(0);
    const RewardConfig notice = RewardConfig::FromRewards(table.list[0].list);
    EXPECT_EQ(notice.coin, 1000);

    const auto item = Instantiate<RewardItem>("Reward/rewardItem", Global().UIRoot);
    item->InitStep(notice.list.back());
    int doubled = 0;
    // The item starts at -60 and doubles again, so the callback sees -120, shown as "2h". The wait
    // below gives the routine time to reach it.
    item->StartRoutine(item->SetDouble([&] { doubled = item->m_step.num; }));
    Run("wait 0.8\nexpect \"2h\"");
    EXPECT_EQ(doubled, -120);
}

TEST_F(Rewards, ThePopupWaitsForItsRevealIsClaimedOnceAndLeavesNothingBehind) {
    int claims = 0;
    RewardCtrl::Open({.list = List<RewardStep>(10, {Hammer, 1})}, [&](bool) { ++claims; });
    // This tap lands while the ten rewards are still being revealed, so it must not claim.
    Run("wait 1.5\ntap 360,720\nwait 1");
    EXPECT_EQ(claims, 0);
    // Two taps in a row make one claim, since the callback may hand out the rewards.
    Run("tap 360,720\ntap 360,720\nwait 4");
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Global().UIRoot->ChildCount(), 0);
    // The popup itself adds nothing to the save; here the callback only counts, so no hammer
    // arrives.
    EXPECT_EQ(SaveManager::GetTool(Hammer).num, 0);
}

TEST_F(Rewards, ABubbleOutlivesTheTapThatOpensItButNotTheNext) {
    const Ref<Button> chest = Show("<Button/>")->GetComponent<Button>();
    Ref<ShowBoxes> bubble;
    chest->OnClick(chest, [&] {
        // Created inside the click handler, so the tap that opens the bubble is still being
        // handled while it appears. It must survive that tap and close on the next one, even one
        // far away from it.
        bubble = Instantiate<ShowBoxes>("UI/vireopass/showBoxes2", chest);
        bubble->SetReward2(List<RewardStep>(6, {Dice, 1}));
        bubble->MiddleDown();
    });
    Run("tap 360,720\nwait 1");
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Find("kuang")->Size().x, 360);
    EXPECT_EQ(bubble->GetComponentsInChildren<Text>().Count(), 6 + 4);
    Run("tap 10,10");
    EXPECT_FALSE(bubble);
}

}  // namespace
}  // namespace vireo
