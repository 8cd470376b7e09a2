/*
 * Plays small hand-made levels through the real screens and checks which events a win, a video
 * revive and a quit leave in the analytics file. OpenLevel17 brings the game to the board with an
 * empty file; the test then taps through the level and reads the records back through Events and
 * Latest. Latest gives values in their JSON form, so texts are compared with their quotes.
 */
#include "engine/base/Strings.h"
#include "platform/PlatformTest.h"

namespace vireo {
namespace {

/// Plays by taps, and reads back what reached the analytics file.
struct PlayedLevel : GameTest {
    // Puts the given board in place of level 17, and sets the level and the lives before the
    // launch that reads them. The file is removed once the map is free of popups, so the records
    // begin with the tap on the level.
    void OpenLevel17(std::string_view level) {
        Run(fmt::format("level 17 \"{}\"", level));
        Run("set walletData.curLevel 17\nset singleData.free_reward_lives 63");
        Run("launch\ndismiss\nwait 5\ndismiss");
        Files::Remove(DataFolder::Path(StandIn::kAnalyticsFile));
        Run("tap \"Level 17\"\nuntil tappable \"Play\"\nwait 0.5\ntap \"Play\"\nuntil scene GameScene\nwait 3\nsettle");
    }

    static List<Json> Written() {
        List<Json> lines;
        // Trimming takes off the last line break, which would otherwise leave an empty piece for
        // the parser.
        for (const std::string& line : Split(Trim(Files::Read(DataFolder::Path(StandIn::kAnalyticsFile))), '\n'))
            lines.push_back(Json::Parse(line));
        return lines;
    }

    /// The events' names, without the user properties.
    static Lines Events() {
        // The user properties are left out because they would sit between the events and blur
        // their order.
        Lines names;
        for (const Json& line : Written()) {
            if (!line["name"].AsString().starts_with("OrvaneUser")) names.push_back(line["name"].AsString());
        }
        return names;
    }

    /// The member's latest value in the records of that name.
    static std::string Latest(std::string_view name, std::string_view member) {
        // Later records overwrite earlier ones, and a record without the member is passed over. If
        // none has it, the result is empty, which differs from any dumped JSON value.
        std::string value;
        for (const Json& line : Written()) {
            if (line["name"].AsString() == name && !line["data"][member].IsNull()) value = line["data"][member].Dump();
        }
        return value;
    }
};

TEST_F(PlayedLevel, AWinIsReportedWithItsCoinsAndStatistics) {
    OpenLevel17("moves 3;goals red:3;.....;.....;rrbr.");
    Run("swap 3,0 2,0\nuntil tappable InterstitialAd/closeBtn\ntap InterstitialAd/closeBtn\nuntil WinLayer\nwait 1");
    // The coins come last, after the interstitial has been closed.
    EXPECT_EQ(Events(), (Lines{"level_begin", "level_start", "level", "insert_adv", "event", "ad_impression",
                               "Ad_Impression_Revenue", "ad_ecpm", "currency_change"}));
    EXPECT_EQ(Latest("level", "result"), "\"level_win\"");
    EXPECT_EQ(Latest("level", "current_lev"), "17");
    // One of the three moves was used. The level event still names level 17, while the user
    // property already says 18.
    EXPECT_EQ(Latest("level", "left_step"), "2");
    EXPECT_EQ(Latest("OrvaneUserUpdate", "count_all"), "1");
    EXPECT_EQ(Latest("OrvaneUserUpdate", "current_lev"), "18");
}

TEST_F(PlayedLevel, AServedWinCoinValueIsWhatAWinPays) {
    // Registered before OpenLevel17, because the launch happens inside it and the served value has
    // to be there by then.
    driver.AtEveryLaunch([] { DataFolder::Write("remote-config.json", R"({"win_coin_nomal":25})"); });
    // Won on the last move, so that no move left adds to the pay.
    OpenLevel17("moves 1;goals red:3;.....;.....;rrbr.");
    Run("swap 3,0 2,0\nuntil tappable InterstitialAd/closeBtn\ntap InterstitialAd/closeBtn\nuntil WinLayer\nwait 1");
    EXPECT_EQ(Latest("currency_change", "currency_change_cnt"), "25");
}

TEST_F(PlayedLevel, AKillUnderTheInterstitialLosesNeitherTheWinNorTheCount) {
    OpenLevel17("moves 3;goals red:3;.....;.....;rrbr.");
    // The kill comes while the interstitial still covers the result, so both the win and the ad
    // count must have been saved before it closes.
    Run("swap 3,0 2,0\nuntil tappable InterstitialAd/closeBtn\nwait 1\nkill");
    Run("expect walletData.curLevel 18\nexpect singleData.insert_all_accumulate_num 1");
}

TEST_F(PlayedLevel, AVideoReviveAndAQuitAreReported) {
    OpenLevel17("moves 1;goals crate;r r b y;g b r g;y g y b;b y p p;# # # #;# 3 # #");
    // The only move is spent without a win, which brings up the offer to continue; the video then
    // gives three more moves.
    Run("swap 2,5 2,4\nuntil \"Continue?\"\nwait 1\ntap \"+3 Moves\"\nuntil no FuhuoLayer\nwait 4");
    Run("tap settingBtn\nwait 0.6\ntap quitBtn\nwait 0.5\ntap \"Quit\"\nuntil \"Level Failed!\"");
    // The order shows the video and its revenue before the revive, and the loss before the closing
    // interstitial. Quitting after a revive is recorded as level_quit, not as an ordinary loss.
    EXPECT_EQ(Events(), (Lines{"level_begin", "level_start", "click_reward_adv", "reward_adv", "ad_impression",
                               "Ad_Impression_Revenue", "ad_ecpm", "event", "video_fuhuo3Step", "level", "level_lose",
                               "insert_adv", "event"}));
    EXPECT_EQ(Latest("level", "result"), "\"level_quit\"");
    EXPECT_EQ(Latest("OrvaneUserAdd", "total_ad_num"), "1");
}

}  // namespace
}  // namespace vireo
