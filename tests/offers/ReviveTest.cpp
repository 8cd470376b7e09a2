/*
 * Checks the offers shown after a failed level: the revive panel with its cards and carousel, and
 * the second chance popup. OpenPanel builds a fresh panel from the state set just before, so a
 * test changes tier, failures or level first and opens afterwards. Outcomes are gathered through
 * events and callbacks, which show that a double tap acts once.
 */
#include "offers/OfferTest.h"
#include "offers/level/RevivePackPanel.h"
#include "offers/level/SecondChanceCtrl.h"
#include "offers/shared/PageCtrl.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {

class ReviveOffers : public OfferTest {
protected:
    Ref<RevivePackPanel> OpenPanel() {
        // Old panels go first, so that text found on the screen can only belong to the new one.
        CloseAll();
        const Ref<Object> host = CreateObject("bg", Global().UIRoot);
        const auto panel = Instantiate<RevivePackPanel>("UI/NewView/RevivePackPanel", host);
        panel->SetFunhuoNum(0);
        Step(2);
        return panel;
    }
};

TEST_F(ReviveOffers, TheLabelFollowsTheFailures) {
    // The columns are threshold, failures and moves. With a threshold of 4, the fourth failure
    // raises 5 moves to 10; a threshold of 1 leaves them at 5 even at two failures.
    for (const auto& [threshold, failures, moves] :
         List<std::array<int, 3>>{{4, 3, 5}, {4, 4, 10}, {4, 9, 30}, {1, 2, 5}, {6, 5, 5}}) {
        RemoteConfigData::Instance().fail_max_num = threshold;
        Progress().levelFailCount = failures;
        OpenPanel();
        Run(fmt::format("expect \"{} Extra Moves\"", moves));
    }
}

TEST_F(ReviveOffers, EachPackCyclesThroughItsTiersAndRevivesOnce) {
    const auto revives = Count(Event::BuyVireoPass);
    SetSpendingTier(3);
    Progress().packIndex1 = 2;
    Progress().packIndex2 = 5;
    const List<Ref<PackCard>> cards = OpenPanel()->GetComponentsInChildren<PackCard>();
    DoubleTap(cards[0]->buyBtn);
    EXPECT_EQ(CoinsGained(), 12000);
    // The first pack wraps from 2 to 0, while the second, starting at 5, lands on 1.
    EXPECT_EQ(Progress().packIndex1, 0);
    DoubleTap(cards[1]->buyBtn);
    EXPECT_EQ(CoinsGained(), 12000 + 1500);
    EXPECT_EQ(Progress().packIndex2, 1);
    EXPECT_EQ(*revives, 2);

    Global().curLevel = GameConfig::OpenVireoPass;
    EXPECT_EQ(OpenPanel()->GetComponentsInChildren<PackCard>().Count(), 1);
}

TEST_F(ReviveOffers, TheCarouselSnapsAndFlipsByItself) {
    const Ref<PageCtrl> pages = OpenPanel()->GetComponentInChildren<PageCtrl>();
    List<int> announced;
    Listen(pages, Event::ScrollDotIndex, [&](int page) { announced.push_back(page); });
    const auto dragLeft = [&](float distance) {
        const Vec2 from = Screen::FromWorld(pages->WorldPosition());
        driver.Drag(from, from - Vec2(distance, 0));
        Pass(0.5);
        return pages->GetComponent<ScrollView>()->HorizontalPosition();
    };
    EXPECT_NEAR(dragLeft(60), 0, 0.001);
    EXPECT_NEAR(dragLeft(150), 1, 0.001);
    // Position 1 is already the far end, so there is no page 2 and nothing is announced. The two
    // later entries come from the flips within the next 10.5 seconds.
    pages->pageTo(2);
    EXPECT_EQ(announced, List<int>{1});
    Pass(10.5);
    EXPECT_EQ(announced, (List<int>{1, 0, 1}));
    // Takes the pages down while the list that the listener writes to still exists.
    CloseAll();
}

TEST_F(ReviveOffers, TheSecondChanceEndsInExactlyOneOutcome) {
    std::string outcomes;
    for (const char* button : {"bg/closeBtn", "bg/smallCard/buyBtn", "bg/bigCard/buyBtn"}) {
        const auto offer = Instantiate<SecondChanceCtrl>("UI/NewView/SecondChange", Global().UIRoot);
        offer->Init([&] { outcomes += "on "; }, [&] { outcomes += "lost "; });
        // A tap beside the popup must neither close it nor report an outcome.
        Run("wait 0.4\ntap 5,5\nwait 0.4");
        DoubleTap(offer->Find(button));
    }
    // One word per popup in spite of the double tap: closing loses, and either purchase plays on.
    EXPECT_EQ(outcomes, "lost on on ");
    EXPECT_EQ(CoinsGained(), 10000);
    EXPECT_NEAR(Wallet().tool_bring_3.UnlimitSecondsLeft(), 1800, 3);
    EXPECT_EQ(Wallet().tool_game_4.num, 2);
    EXPECT_TRUE(Wallet().removeAds);
}

}  // namespace vireo
