#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "drive/Dismiss.h"
#include "drive/Targets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "events/pass/SeasonPass.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class SeasonOnMapTest : public GameTest {
protected:
    /// Empties the queue of the other features' popups, which may come first, and opens this one.
    void Reach(PopLayerName popup, bool closingIt = true) {
        ASSERT_TRUE(UIPopManager::Queued().Contains(popup) || IsOpen());
        for (const PopLayerName name : List<PopLayerName>(UIPopManager::Queued())) {
            if (name != popup) UIPopManager::RemovePopList(name);
        }
        if (closingIt) Run("dismiss");
    }

    /// Opens the finish as the queue does, the player closing what comes before it.
    void BringTheFinishForward() {
        Reach(PopLayerName::VireoPassFinish, false);
        Global().popLayerNum = 0;
        Trigger(Event::UiPopEvent, PopUIData::Condistion::keep);
        for (int look = 0; look < 12; ++look) {
            Pass(0.5);
            const Ref<Object> finish = UIManager::FindOpen("UI/vireopass/VireoFinish");
            if (finish && finish->IsActive()) break;
            if (const Ref<Object> front = FrontPopup()) driver.Tap(WayOutOf(front));
        }
    }

    static bool IsOpen() {
        return Global().UIRoot->Find("VireoFinish(Clone)") || Global().UIRoot2->Find("VireoStart(Clone)");
    }
};

TEST_F(SeasonOnMapTest, TheFirstSeasonBeginsAtLevelForty) {
    Run("set walletData.curLevel 39\nlaunch\nwait 1\nexpect no passBtn\nexpect vireoData.startMonth 0\nquit");
    Run("set walletData.curLevel 40\nlaunch\nwait 0.5\nexpect vireoData.startMonth 3");
    Reach(PopLayerName::VireoPassStart);
    Run("expect pref.guide_pass_first 1\nexpect passBtn");
    EXPECT_EQ(SaveManager::GetVireoData().passFreeClaimList, List<int>{0});
}

TEST_F(SeasonOnMapTest, TheStartAndItsGuideComeAgainUntilTheFirstRewardIsClaimed) {
    // At level 41 the new week's popups fill the launch's turns: the start waits, and a kill drops the queue.
    Run("set walletData.curLevel 41\nlaunch\nwait 1\nexpect vireoData.startMonth 3\nkill\nlaunch");
    Reach(PopLayerName::VireoPassStart);
    EXPECT_EQ(SaveManager::GetVireoData().passFreeClaimList, List<int>{0});
    Run("kill\nlaunch\nwait 0.5");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::VireoPassStart));

    // A guide that a kill cut short runs again.
    Prefs::DeleteKey("guide_pass_first");
    SeasonPass::ClaimList(Track::Free).clear();
    Run("dismiss\nopen UI/vireopass/VireoPass\nuntil \"Welcome to Plomet Pass*\"\nkill\nlaunch\nwait 0.5");
    EXPECT_TRUE(SeasonPass::IsGuideAhead());
    Reach(PopLayerName::VireoPassStart);
    Run("expect pref.guide_pass_first 1");
    EXPECT_EQ(SaveManager::GetVireoData().passFreeClaimList, List<int>{0});
}

TEST_F(SeasonOnMapTest, TheEntryThatFindsASeasonEndedPaysItOutForItsFinishToShow) {
    Run(R"(clock "2027-01-01 13:00:00"
           set walletData.curLevel 41
           set vireoData.startMonth 12
           set vireoData.passLv 4
           set vireoData.getExp 50)");
    const int coins = WalletData().coin;
    // Killed before the finish has its turn, the season is paid out all the same, and only once.
    Run("launch\nwait 1\nkill\nexpect vireoData.startMonth 1\nexpect vireoData.passLv 0\nlaunch\nwait 0.5");
    const SeasonTable table;
    int paid = 0;
    for (int level = 1; level <= 4; ++level)
        paid += RewardConfig::FromRewards(table.Entry(Track::Free, level).rewards).coin;
    EXPECT_EQ(SaveManager::GetWalletData().coin, coins + paid);
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::VireoPassUI));
    // The finish is still owed, and shows what was paid without paying it again.
    Reach(PopLayerName::VireoPassFinish);
    EXPECT_EQ(SaveManager::GetWalletData().coin, coins + paid);

    // The next month's finish shows the first level's reward, which it paid as the map was entered.
    const int tnt = SaveManager::GetWalletData().tool_bring_2.num;
    Run(R"(quit
           clock "2027-02-01 13:00:00"
           launch
           wait 0.5
           expect vireoData.startMonth 2
           expect no passBtn)");
    EXPECT_EQ(SaveManager::GetWalletData().tool_bring_2.num, tnt + 1);
    Reach(PopLayerName::VireoPassFinish);
    EXPECT_EQ(SaveManager::GetWalletData().tool_bring_2.num, tnt + 1);
}

TEST_F(SeasonOnMapTest, TheFinishShowsWhatTheEndPaidAtALaterLaunch) {
    Run(R"(clock "2027-01-01 13:00:00"
           set walletData.curLevel 41
           set vireoData.startMonth 12
           set vireoData.passLv 4)");
    Run("launch\nwait 1\nkill\nlaunch\nwait 0.5");
    const int coins = SaveManager::GetWalletData().coin;
    BringTheFinishForward();
    Run("until \"Collect the rewards*\"\ntap \"Collect\"\nwait 0.5");
    // The rewards' display, which an empty end leaves out.
    EXPECT_TRUE(Global().UIRoot->Find("boxreward1(Clone)"));
    Run("dismiss\nkill\nlaunch\nwait 0.5");
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::VireoPassFinish));
    EXPECT_FALSE(SeasonPass::IsEndToShow());
    EXPECT_EQ(SaveManager::GetWalletData().coin, coins);
}

TEST_F(SeasonOnMapTest, AFinishWithNothingToCollectSaysSoAndItsButtonEndsIt) {
    Run(R"(clock "2027-06-30 10:00:00"
           set walletData.curLevel 41
           set vireoData.startMonth 6
           launch
           wait 1)");
    SeasonPass::ClaimList(Track::Free) = {0};
    Run("quit\nclock \"2027-07-01 10:00:00\"\nlaunch\nwait 0.5");
    const int coins = SaveManager::GetWalletData().coin;
    BringTheFinishForward();
    Run("until \"You claimed every reward of this season*\"\nexpect no \"Collect\"\ntap \"OK\"\nwait 0.5");
    EXPECT_FALSE(Global().UIRoot->Find("boxreward1(Clone)"));
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(SeasonPass::IsEndToShow());
    EXPECT_EQ(SaveManager::GetWalletData().coin, coins);
}

TEST_F(SeasonOnMapTest, AFinishThatAFullLaunchLeftShowsAtALaterLaunch) {
    // The first launch of a month has more popups than its four turns.
    Run(R"(clock "2027-02-01 10:00:00"
           set walletData.curLevel 45
           set walletData.removeAds true
           set vireoData.startMonth 1
           launch
           dismiss
           expect vireoData.startMonth 2)");
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::VireoPassFinish));
    // The start's guide ran long ago.
    Prefs::SetInt("guide_pass_first", 1);
    Run("quit\nclock \"2027-02-01 10:10:00\"\nlaunch\nwait 0.5");
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::VireoPassFinish));
    Reach(PopLayerName::VireoPassFinish);
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::VireoPassFinish));
    Run("quit\nlaunch\nwait 0.5");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::VireoPassFinish) || IsOpen());
}

TEST_F(SeasonOnMapTest, BuyingInThePopupShopBringsBackTheScreenBelowIt) {
    Run("set walletData.curLevel 41\nset vireoData.startMonth 3\nlaunch\ndismiss");
    const auto start = Instantiate<BaseUI>("UI/layer/StartLayer", Global().UIRoot);
    Pass(0.5);
    const Ref<BaseUI> shop = start->OpenOver("UI/layer/ShopLayer");
    Run(R"(wait 1
           tap "View"
           wait 0.5
           tap BuyPassLayer/bg/payBtn
           wait 0.5
           tap "Continue"
           wait 2
           tap 360,1300
           wait 1.5)");
    EXPECT_FALSE(shop);
    EXPECT_TRUE(start->IsActive());
}

/// The write after which a kill falls in the guide's claim of the first reward: the claim's, the guide's end, or the
/// queue's note that the start has been seen.
class KilledFirstPassReward : public SeasonOnMapTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledFirstPassReward, IsClaimedOnceOrLeavesTheStartOwed) {
    // The season has begun; the player comes to its guide by the button.
    Run("set walletData.curLevel 41\nset vireoData.startMonth 3\nlaunch\ndismiss");
    const int tnt = SaveManager::GetWalletData().tool_bring_2.num;
    Run("open UI/vireopass/VireoPass\nuntil \"Welcome to Plomet Pass*\"\nwait 0.5");
    DataFolder::StopWritingAfter(GetParam());
    Run("tap \"Claim\"\nwait 0.1");
    ASSERT_TRUE(DataFolder::HasStoppedWriting());
    Run("kill\nlaunch\nwait 0.5");
    const bool isClaimed = SeasonPass::IsClaimed(Track::Free, 0);
    EXPECT_EQ(SaveManager::GetWalletData().tool_bring_2.num, tnt + (isClaimed ? 1 : 0));
    if (isClaimed) {
        EXPECT_TRUE(Prefs::HasKey("guide_pass_first")) << "the guide runs again in the next season";
    } else {
        EXPECT_TRUE(SeasonPass::IsGuideAhead()) << "the reward is lost with its guide ended";
        EXPECT_TRUE(UIPopManager::Owed().Contains(PopLayerName::VireoPassStart)) << "the reward is lost with the start";
    }
    // Shown again if it is owed, and closed; then nothing more of it comes, and the guide has run with its reward.
    Run("dismiss\nkill\nlaunch\nwait 0.5");
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::VireoPassStart));
    EXPECT_FALSE(SeasonPass::IsGuideAhead());
    EXPECT_TRUE(Prefs::HasKey("guide_pass_first"));
    EXPECT_EQ(SaveManager::GetVireoData().passFreeClaimList, List<int>{0});
    EXPECT_EQ(SaveManager::GetWalletData().tool_bring_2.num, tnt + 1);
}

/// The levels that the season of June reached, and so what its end collects: at level 0, whose reward was claimed,
/// nothing.
class FinishAfterAFullLastDay : public SeasonOnMapTest, public testing::WithParamInterface<int> {};

TEST_P(FinishAfterAFullLastDay, ShowsAtTheFirstLaunchOfTheMonthOrTheNext) {
    const int passLv = GetParam();
    Run(fmt::format(R"(clock "2027-06-30 10:00:00"
                       set walletData.curLevel 45
                       set walletData.removeAds true
                       set vireoData.startMonth 6
                       set vireoData.passLv {}
                       launch
                       wait 1)",
                    passLv));
    SeasonPass::ClaimList(Track::Free) = {0};
    // The last day of June leaves four popups owed, which the first launch of July shows first.
    for (const PopLayerName name : List<PopLayerName>(UIPopManager::Owed())) UIPopManager::RemovePopList(name);
    for (const PopLayerName name :
         {PopLayerName::PiggyBank, PopLayerName::Merge, PopLayerName::Bingo, PopLayerName::IcecreamMerge})
        UIPopManager::AddPopList(name);
    const int coins = SaveManager::GetWalletData().coin;
    Run("quit\nclock \"2027-07-01 10:00:00\"\nlaunch\nwait 0.5");
    const int paid = SaveManager::GetWalletData().coin - coins;
    const std::string first = Ask("dismiss\nquit"), second = Ask("launch\ndismiss");
    const auto showsTheFinish = [](const std::string& closed) {
        return closed.find("closed UI/vireopass/VireoFinish") != std::string::npos;
    };
    EXPECT_TRUE(showsTheFinish(first) || showsTheFinish(second)) << "first launch:\n"
                                                                 << first << "\nsecond launch:\n"
                                                                 << second;
    EXPECT_EQ(passLv > 0, paid > 0);
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::VireoPassFinish));
    EXPECT_FALSE(SeasonPass::IsEndToShow());
    Run("quit\nlaunch\nwait 1");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::VireoPassFinish) || IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Reached, FinishAfterAFullLastDay, testing::Values(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("NothingCollected") : "SomethingCollected";
                         });

INSTANTIATE_TEST_SUITE_P(Writes, KilledFirstPassReward,
                         testing::Values("GameConfig.save", "prefs.json", "OwedPopups.save"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
}  // namespace vireo
