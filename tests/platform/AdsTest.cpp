#include "platform/PlatformTest.h"
#include "platform/ads/AppLovinMaxSDKMono.h"
#include "platform/ads/SdkTool.h"
#include "platform/ads/VideoButton.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

class Ads : public PlatformTest {
protected:
    // Builds the button from inline markup. Its play_entry value "shop" is what the click report
    // is later expected to carry.
    void ShowButton() {
        m_button =
            RequireComponent<VideoButton>(Show(R"(<WatchButton><VideoButton play_entry="shop"/></WatchButton>)"));
        m_button->completeAction.Add(AppOwner(), [this] { ++m_paid; });
        m_button->failAction.Add(AppOwner(), [this] { ++m_failed; });
    }
    // Checks that no overlay is left and that game time runs again. The second part matters
    // because the clock stands still during a video, and a missed resume would freeze the game
    // without anything to see.
    void ExpectAllClear() {
        Run("expect no VideoLoad\nexpect no VideoAd");
        const double before = Time::Now();
        Step();
        EXPECT_GT(Time::Now(), before);
    }
    /// Plays a level as far as ads go; true when an interstitial followed.
    bool FinishLevel() {
        // Returns by comparing the number of ads.show calls before and after. The play count goes
        // up first, as the interstitial step is counted from it.
        const int shown = Calls("ads.show").Count();
        ++Global().playCount;
        if (RemoteConfigData::Instance().IsInsertAdDue()) SdkTool::ShowInsertAd();
        if (Calls("ads.show").Count() == shown) return false;
        Run("until InterstitialAd\ntap 300,900\nwait 1\nexpect no InterstitialAd");
        return true;
    }
    // Sets an activity day along with the level, since the gates look at both.
    static void ReachLevel(int level) {
        Global().curLevel = level;
        SaveManager::GetSingleData().total_activity_day = 1;
    }

    Ref<VideoButton> m_button;
    int m_paid = 0, m_failed = 0;
};

TEST_F(Ads, AWatchedVideoPaysOnceWhileTimeStandsStill) {
    StartServices();
    ShowButton();
    Run("tap \"Free\"\nuntil VideoAd");
    // A second press while the video is already up; it must not lead to a second payment.
    m_button->OnClickEvent();
    const double pausedAt = Time::Now();
    Pass(2);
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_EQ(m_paid, 0);

    Pass(2);
    // Raises a reward notice by hand. However many presses and notices have come in by now, the
    // payment count must end at one.
    Service<AdNetwork>().notices({AdNotice::RewardReceived, AdFormat::Rewarded});
    Pass(1);
    EXPECT_EQ(m_paid, 1);
    EXPECT_EQ(m_failed, 0);
    ExpectAllClear();
    Run("expect singleData.video_all_accumulate_num 1\nexpect singleData.ad_daycount 1");
    // Compared as whole text, so the order of the members counts as well as their values.
    EXPECT_EQ(Calls("plugin.click_reward_adv"),
              Lines{R"({"current_lev":1,"is_pay_player":-1,"current_coin":"0~1000","is_buy_no_adv":-1,"is_adv_play":1,)"
                    R"("play_entry":"shop","adv_value":"high","cache_time_interval":"0~30s"})"});
    EXPECT_EQ(Calls("attribution.event"), Lines{R"("reward")"});
}

TEST_F(Ads, AnUnpaidVideoLeavesNothingBehind) {
    StartServices();
    ShowButton();
    // Three ways to end without a reward: the player skips, the network reports a skip, or the ad
    // fails to display. Each must call the failure action once and leave another video ready.
    for (const char* script : {"tap \"Free\"\nwait 1\ntap \"Skip\"", "setting ads.mode skipped\ntap \"Free\"",
                               "setting ads.mode display-failure\ntap \"Free\""}) {
        SCOPED_TRACE(script);
        // Reset per round, unlike m_paid, which must still be 0 after all three.
        m_failed = 0;
        Run(script);
        Pass(4);
        EXPECT_EQ(m_failed, 1);
        ExpectAllClear();
        EXPECT_TRUE(SdkTool::HasVideoAd());
    }
    EXPECT_EQ(m_paid, 0);
    EXPECT_EQ(Calls("plugin.reward_adv").Count(), 1);
    Run("expect singleData.video_all_accumulate_num 0");
}

TEST_F(Ads, TheOverlayGoesWithItsButton) {
    StartServices();
    ShowButton();
    Run("tap \"Free\"\nuntil VideoAd");
    // Destroys the button while its video is showing; the overlay and the frozen clock must not
    // outlive it.
    m_button->Destroy();
    Pass(4);
    ExpectAllClear();
}

TEST_F(Ads, WithoutANetworkPressesAreRefusedAndReported) {
    Run("setting ads.mode never-initialised");
    StartServices();
    ShowButton();
    Run("tap \"Free\"\nuntil \"Ad is loading! Please try again later!\"");
    SdkTool::ShowInsertAd();
    EXPECT_EQ(Members("plugin.click_reward_adv", "is_adv_play"), Lines{"-1"});
    EXPECT_EQ(Members("plugin.insert_adv", "is_adv_play"), Lines{"-1"});
    EXPECT_EQ(Calls("plugin.OrvaneUserAdd"), Lines{R"({"total_ad_num":1})"});

    // Clears the first message, so that the next wait can only be met by a new one.
    Run("tap \"Ad is loading! Please try again later!\"\nuntil no \"Ad is loading! Please try again later!\"");
    SDKApiToolClass::showRewardedAds(m_button, "shop");
    Run("until \"Ad is loading! Please try again later!\"");
    EXPECT_EQ(m_failed, 1);
}

TEST_F(Ads, AFailedLoadIsRetriedAfterHalfAMinute) {
    ExpectError("插屏广告加载失败");
    Run("setting ads.mode no-fill");
    StartServices();
    // The load has already failed, so the new mode serves the retry. After 29 more seconds there
    // are still two loads; one second later there are four.
    Run("setting ads.mode normal\nwait 29");
    EXPECT_EQ(Calls("ads.load"), (Lines{"interstitial", "rewarded"}));
    Pass(1);
    EXPECT_EQ(Calls("ads.load").Count(), 4);
    EXPECT_TRUE(SdkTool::HasVideoAd());
}

TEST_F(Ads, InterstitialsFollowTheirGatesAcrossARelaunch) {
    DataFolder::Write("remote-config.json", R"({"install_ad_switch":
        {"ad_insert_open":1,"ad_insert_lv":15,"ad_insert_step":2,"ad_insert_day_limit":3}})");
    StartServices();
    ReachLevel(14);
    // A braced list evaluates its calls from left to right, so the results stand in the order of
    // the levels played.
    EXPECT_EQ((List<bool>{FinishLevel(), FinishLevel()}), (List<bool>{false, false}));
    ReachLevel(15);
    // With a step of 2, every other level shows an ad. These two use up part of the day limit of
    // 3.
    EXPECT_EQ((List<bool>{FinishLevel(), FinishLevel(), FinishLevel()}), (List<bool>{true, false, true}));

    // With the file gone, the gates after the relaunch cannot be read from it.
    Files::Remove(DataFolder::Path("remote-config.json"));
    Relaunch(true);
    StartServices();
    ReachLevel(15);
    // The first level shows the day's third ad. The third level would be due by its step, but the
    // limit of 3 is reached.
    EXPECT_EQ((List<bool>{FinishLevel(), FinishLevel(), FinishLevel()}), (List<bool>{true, false, false}));
}

TEST_F(Ads, AnInterstitialCanBeDismissed) {
    StartServices();
    SdkTool::ShowInsertAd();
    Run("until InterstitialAd\ndismiss\nexpect no InterstitialAd");
}

TEST_F(Ads, RemovingAdsStopsInterstitialsOnly) {
    StartServices();
    ReachLevel(15);
    OrvaneSdk::SetRemoveAds();
    EXPECT_FALSE(FinishLevel());
    EXPECT_EQ(Calls("plugin.insert_adv"), Lines{});
    EXPECT_TRUE(SdkTool::HasVideoAd());
}

TEST_F(Ads, RevenueIsReportedOnceItReachesACent) {
    Run("setting ads.mode skipped");
    // One ad per launch shows that revenue adds up across relaunches. Two ads stay below 0.01 and
    // are not reported; the third brings the sum to 0.012, which is reported whole.
    for (int impression = 1; impression <= 3; ++impression) {
        Relaunch();
        StartServices();
        SdkTool::ShowInsertAd();
        Pass(0.5);
        EXPECT_EQ(Members("analytics.ad_impression", "ad_format"), Lines{"local dsp"});
        EXPECT_EQ(Members("plugin.ad_ecpm", "ad_daycount"), Lines{std::to_string(impression)});
        // An assertion rather than an expectation, because the line after the loop takes the first
        // entry of this list.
        ASSERT_EQ(Calls("analytics.Total_Ads_Revenue_001").Count(), impression == 3 ? 1 : 0);
    }
    EXPECT_NEAR(std::stod(Members("analytics.Total_Ads_Revenue_001", "value")[0]), 0.012, 1e-6);
}

TEST_F(Ads, TheWaterfallBacksOffAndSkipsItsBestUnit) {
    // Leaves the interstitials out, so the list of loads holds rewarded units alone.
    SaveManager::GetWalletData().removeAds = true;
    Run("setting ads.mode no-fill");
    AppLovinMaxSDKMono::Instance().Init();
    Pass(8.5);
    EXPECT_EQ(Calls("ads.load"), (Lines{"rewarded_high", "rewarded_middle", "rewarded_low"}));
    Pass(33.5);
    // The second round starts at the middle unit and the third tries the high one again, which
    // makes two failed high loads. The growing waits fit one round into the first 8.5 seconds and
    // two into the next 33.5.
    EXPECT_EQ(Calls("ads.load"), (Lines{"rewarded_high", "rewarded_middle", "rewarded_low", "rewarded_middle",
                                        "rewarded_low", "rewarded_high", "rewarded_middle", "rewarded_low"}));
    EXPECT_EQ(AppLovinMaxSDKMono::Instance().currPlayingRewardAd->highLoseCount, 2);

    Run("setting ads.mode normal\nwait 65");
    EXPECT_EQ(Calls("ads.load").back(), "rewarded_middle");
    OrvaneSdk::InitSDK();
    ShowButton();
    AppLovinMaxSDKMono::Instance().ShowRewardAd(m_button, "shop");
    Pass(4);
    EXPECT_EQ(m_paid, 1);
    EXPECT_EQ(Members("plugin.close_adv", "is_get_reward"), Lines{"1"});
}

}  // namespace
}  // namespace vireo
