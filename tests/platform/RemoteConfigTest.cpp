/*
 * Checks how served configuration values reach the game: their conversion, defaults, rejection of
 * faulty parts, and the gates for interstitials and videos that depend on them. LaunchWith writes
 * a configuration file between a relaunch and the start of the services, which fetch it. Other
 * tests set the player's level, coins or spending tier directly and ask Config() for the decision.
 * Values that could not be applied must leave the previous ones in force.
 */
#include "core/save/RmbUserManager.h"
#include "platform/PlatformTest.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

class RemoteConfig : public PlatformTest {
protected:
    // The file has to be written before StartServices, where the fetch takes place; the relaunch
    // first drops the values held in memory.
    void LaunchWith(std::string_view served) {
        Relaunch();
        DataFolder::Write("remote-config.json", served);
        StartServices();
    }
    static RemoteConfigData& Config() { return RemoteConfigData::Instance(); }
};

TEST_F(RemoteConfig, AFetchBringsValuesAndRegisteredDefaults) {
    StartServices();
    EXPECT_EQ(Config().win_coin_nomal, 10);

    LaunchWith(
        R"({"fail_max_num":"6","hundred_level_coin":4294967297,"fall_rate_config":{"ab_name":"b","fall_rate":35}})");
    // This value is not in the served text. A successful fetch also brings the registered
    // defaults, which turn the 10 seen before into 20.
    EXPECT_EQ(Config().win_coin_nomal, 20);
    // Served as the text "6" and still read as a number.
    EXPECT_EQ(Config().fail_max_num, 6);
    // 4294967297 is 2^32 + 1, and the low 32 bits that remain are 1.
    EXPECT_EQ(Config().hundred_level_coin, 1);
    EXPECT_EQ(Config().dda_hard, 5);
    EXPECT_EQ(Config().ad_insert_step, 2);
    EXPECT_EQ(Calls("plugin.OrvaneUserUpdate"), Lines{R"({"abtest":"b"})"});
    Run("expect pref.dda_percent 35");
}

TEST_F(RemoteConfig, AMalformedFileChangesNothing) {
    ExpectError("remote-config.json");
    // One text is cut off, the other is valid JSON but not an object. Neither may change anything,
    // so win_coin_nomal stays at 10 instead of taking the registered 20.
    for (const char* served : {R"({"fail_max_num":6,)", "[]"}) {
        LaunchWith(served);
        EXPECT_EQ(Config().win_coin_nomal, 10);
        EXPECT_EQ(Config().fail_max_num, 4);
    }
}

TEST_F(RemoteConfig, FaultyValuesDoNotStopTheOthers) {
    for (const char* error : {"fail_max_num", "needs 4 entries", "AdSwitchData"}) ExpectError(error);
    // Three faulty values, each with its own error: a word for a number, two table entries where
    // four are needed, and a broken switch. The unknown member "extra" raises no error, and the
    // rest of its switch is applied.
    LaunchWith(R"({"fail_max_num":"many","rmb_configs":{"rmb_configs":[{},{}]},"taichi_ad_switch_1":"{oops",
        "hundred_level_reward":0,"install_ad_switch":{"ad_insert_open":1,"ad_insert_day_limit":9,"extra":1}})");
    EXPECT_EQ(Config().fail_max_num, 4);
    EXPECT_EQ(Config().rmb_video_config.rmb_configs.Count(), 4);
    Global().playCount = 1;
    EXPECT_TRUE(Config().IsOpenInsertAds());
    EXPECT_FALSE(Config().IsInsertAdDue());
    // The served step is 0. The answer must be no, without taking a remainder by zero.
    EXPECT_FALSE(Config().IsHundredRewardLevel(101));
}

TEST_F(RemoteConfig, TheInterstitialStepCountsTheLevelsOfARun) {
    Global().curLevel = 15;
    SaveManager::GetSingleData().total_activity_day = 1;
    // A step of 1 leaves no remainder of 1, so like 0 it means never.
    for (const auto& [step, due] : {std::pair{0, "......"}, {1, "......"}, {2, "x.x.x."}, {3, "x..x.."}}) {
        Config().ad_insert_step = step;
        std::string levels;
        // The due levels are those whose count leaves a remainder of 1: with a step of 3 these are
        // 1 and 4, hence "x..x..".
        for (Global().playCount = 1; Global().playCount <= 6; ++Global().playCount)
            levels += Config().IsInsertAdDue() ? 'x' : '.';
        EXPECT_EQ(levels, due) << step;
    }
}

TEST_F(RemoteConfig, AServedTableMovesTheSpendingTier) {
    RmbUserManager::Instance().AddPurchase(5);
    EXPECT_EQ(RmbUserManager::Instance().rmbLevel, RmbUserManager::smallR);
    // The total of 5 lies above the new starting prices of 1 and 2, so the tier rises to bigR
    // without another purchase.
    LaunchWith(R"({"rmb_configs":{"rmb_configs":[{},{"rmb_start_price":1},{"rmb_start_price":2},{}]}})");
    EXPECT_EQ(RmbUserManager::Instance().rmbLevel, RmbUserManager::bigR);
}

TEST_F(RemoteConfig, TheSwitchFitsThePlayer) {
    // Each switch carries a different dda_lv, so the value read later tells which switch was
    // chosen.
    LaunchWith(R"({"install_ad_switch":{"dda_lv":1},"taichi_ad_switch_1":{"dda_lv":2},"taichi_ad_switch_2":{"dda_lv":3},
        "smallR_ad_switch":{"dda_lv":4},"middleR_ad_switch":{"dda_lv":5}})");
    const struct {
        const char* segment;
        int level;
        RmbUserManager::RmbLevel tier;
        // Without a segment the install switch applies, whatever the level and tier. For "taichi"
        // with feiR, level 300 still takes the first switch and 301 the second; smallR has its
        // own, and middleR and bigR share the last.
        int marker;
    } cases[] = {{"", 301, RmbUserManager::middleR, 1},       {"taichi", 300, RmbUserManager::feiR, 2},
                 {"taichi", 301, RmbUserManager::feiR, 3},    {"taichi", 1, RmbUserManager::smallR, 4},
                 {"taichi", 301, RmbUserManager::middleR, 5}, {"taichi", 1, RmbUserManager::bigR, 5}};
    for (const auto& player : cases) {
        SaveManager::GetSingleData().user_type = player.segment;
        SaveManager::GetWalletData().curLevel = player.level;
        RmbUserManager::Instance().rmbLevel = player.tier;
        AdSwitchConfig::Instance().SetCurAdSwitch();
        EXPECT_EQ(Config().dda_lv, player.marker);
    }
    const std::string saved = Files::Read(DataFolder::Path("AdSwitchConfig.save"));
    // The text contains zero bytes, so its length has to be given: 12 + 4 + 1 + 9 = 26. Without it
    // the string would end at the first zero.
    EXPECT_NE(saved.find(std::string("AdSwitchData\x21\0\0\0\x09user_type", 26)), saved.npos);
}

TEST_F(RemoteConfig, VideoGatesGoByLevelDayAndCoins) {
    SingleData& player = SaveManager::GetSingleData();
    Global().curLevel = 12;
    // Level 12 alone is not enough; a day of activity is needed as well, and with that day level
    // 11 is still too low.
    EXPECT_FALSE(Config().IsOpenRewardAds());
    player.total_activity_day = 1;
    EXPECT_TRUE(Config().IsOpenRewardAds());
    Global().curLevel = 11;
    EXPECT_FALSE(Config().IsOpenRewardAds());

    // The second number is the first count of revives that is refused. The limits change just
    // above 1000 and just above 30000 coins.
    for (const auto& [coins, revives] : {std::pair{1000, 999}, {1001, 9}, {30000, 9}, {30001, 2}}) {
        SaveManager::GetWalletData().coin = coins;
        EXPECT_TRUE(Config().IsFuhuoRewardAds(revives - 1)) << coins;
        EXPECT_FALSE(Config().IsFuhuoRewardAds(revives)) << coins;
    }
    EXPECT_TRUE(Config().IsDoubleRewardAds());
    // Twelve videos of each kind close both gates, even for a player who has not revived at all.
    player.video_win_accumulate_num = player.video_fuhuo_accumulate_num = 12;
    EXPECT_FALSE(Config().IsDoubleRewardAds());
    EXPECT_FALSE(Config().IsFuhuoRewardAds(0));
}

}  // namespace
}  // namespace vireo
