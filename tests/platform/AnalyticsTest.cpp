#include "core/difficulty/LevelRecordManager.h"
#include "engine/base/Strings.h"
#include "engine/io/net/Crypto.h"
#include "platform/PlatformTest.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/services/Device.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

using Reports = PlatformTest;

TEST_F(Reports, TheBootStartsServicesInOrderAndReportsTheSession) {
    Run("setting device.region GB\nsetting device.network none");
    Scene::Load("StartScene");
    Pass(1.5);
    // Keeps the first word of each call and then the first eight calls, so later reports do not
    // disturb the check of the starting order.
    Lines started;
    for (const std::string& call : StandIn::Calls()) started.push_back(Split(call, ' ')[0]);
    started.resize(8);
    EXPECT_EQ(started, (Lines{"ads.initialise", "login.initialise", "analytics.check", "geo.locate", "plugin.open_app",
                              "plugin.OrvaneUserSetOnce", "plugin.OrvaneUserUpdate", "plugin.OrvaneUserAdd"}));
    EXPECT_EQ(Calls("plugin.open_app"), Lines{R"({"is_first_open":1,"total_login_day":1,"network":"No NetWork"})"});
    EXPECT_EQ(Calls("attribution.start").Count(), 1);
    Run("focus off");
    // One and a half seconds have passed, and the play time is reported as a whole 1.
    EXPECT_EQ(Members("plugin.close_app", "play_time"), Lines{"1"});

    Relaunch();
    // A day later the same install counts as its second login day, and is_first_open turns from 1
    // to -1, which is how these records write no.
    Run("setting device.network wifi\nclock +1d");
    Scene::Load("StartScene");
    Pass(1);
    EXPECT_EQ(Calls("plugin.open_app"), Lines{R"({"is_first_open":-1,"total_login_day":2,"network":"WiFi"})"});
    EXPECT_EQ(Calls("analytics.level_user_start"), Lines{R"({"day1":"1"})"});
    Run("expect pref.exclude_country 2\nexpect singleData.total_login_time 2");
}

TEST_F(Reports, ALevelLeavesItsEventsInTheFile) {
    StartServices();
    // Drops what the start itself wrote, so the list below can be compared in full.
    Files::Remove(DataFolder::Path(StandIn::kAnalyticsFile));
    OrvaneSdk::SetLevelStartEvent();
    UserEventSdk::StartLevel(1);
    // The end event must carry these 4 left-over moves and then reset the field to 0, or they
    // would show up again in the next level's record.
    Global().left_step = 4;
    OrvaneSdk::SetLevelEndEvent("level_win", 0);
    SaveManager::AddCoin(10, "win");
    SaveManager::AddTool(RewardType::Glove, 2, true);
    // Two tools are granted, yet the expected list holds a single use_boosts line, for boost_2.
    SaveManager::AddTool(RewardType::TNT, 2, true);
    EXPECT_EQ(Global().left_step, 0);

    Lines written;
    for (const std::string& line : Split(Trim(Files::Read(DataFolder::Path(StandIn::kAnalyticsFile))), '\n'))
        written.push_back(Json::Parse(line)["name"].AsString() + " " + Json::Parse(line)["data"].Dump());
    // The records are compared as dumped text, so number types matter too: left_progress is 0.0,
    // and the coin total is 1010 in one event and 1010.0 in another.
    const std::string level =
        R"(level {"result":"level_win","current_coin":"0~1000","current_coin_int":1000,"is_pay_player":-1,)"
        R"("current_lev":1,"fuhuo_step":0,"left_step":4,"supercolorball":-1,"liansheng":-1,"retry_count":0,)"
        R"("invalid5steps":0,"invalid3steps":0,"left_progress":0.0,"dda_level":0})";
    const std::string coins = R"(currency_change {"current_coin_int":1010,"current_lev":1,"currency_name":"coin",)"
                              R"("change_type":"Get","change_reason_first":"win","currency_change_cnt":10})";
    const std::string boosts = R"(use_boosts {"current_lev":1,"current_coin_int":1010.0,"boost_name":"boost_2",)"
                               R"("boost_type":"Get","boosts_num":2})";
    EXPECT_EQ(written, (Lines{R"(level_begin {"between_open_with_play_time":1,"current_lev":1})",
                              R"(level_start {"level":"1"})", level, coins, boosts}));
}

TEST_F(Reports, LevelStatisticsAreAverages) {
    StartServices();
    // The effects go from 6 to (6 + 2) / 2 = 4. The moves left are shares of the level's moves: 5
    // / 20 = 0.25, then with 15 / 20 the average is 0.5. Both wins pass 0 as the first argument,
    // and the hard average stays at 0.
    LevelRecordManager::GameWin(0, 6, 5, 20);
    LevelRecordManager::GameWin(0, 2, 15, 20);
    EXPECT_EQ(Members("plugin.OrvaneUserUpdate", "texiao_count_all"), (Lines{"6.0", "4.0"}));
    EXPECT_EQ(Members("plugin.OrvaneUserUpdate", "leftmoves_all"), (Lines{"0.25", "0.5"}));
    EXPECT_EQ(Members("plugin.OrvaneUserUpdate", "leftmoves_hard_all"), (Lines{"0.0", "0.0"}));
}

TEST_F(Reports, BucketsEndWhereTheyShould) {
    // The upper edge belongs to its bucket, so 15000 is still in 12001~15000 and 15001 is the
    // first above it. A negative balance falls into the lowest bucket.
    for (const auto& [coins, bucket] :
         {std::pair{-5, "0~1000"}, {1000, "0~1000"}, {3000, "2001~3000"}, {15000, "12001~15000"}, {15001, ">15000"}})
        EXPECT_EQ(OrvaneSdk::GetStringCoinData(coins), bucket);
    // Here 30 still counts to the bucket it ends, while 90 and 180 already count to the bucket
    // above.
    for (const auto& [seconds, bucket] : {std::pair{30, "0~30s"}, {31, "30~90s"}, {90, "90~180s"}, {180, ">180s"}})
        EXPECT_EQ(OrvaneSdk::GetTimeIntervalOfString(DateTime::Now().AddSeconds(-seconds)), bucket);
    // A time that was never set gives the largest int, so it reads as very long ago rather than as
    // just now.
    EXPECT_EQ(OrvaneSdk::GetTimeIntervalOfNum(DateTime()), INT32_MAX);
}

TEST_F(Reports, AnUnreadableFirstLoginBecomesNow) {
    // This date is not in the form the game reads. It is replaced by the current time, so the day
    // count starts at 0 and reaches 2 after two days.
    Run("set pref.first_login_day 3/1/2020");
    StartServices();
    EXPECT_EQ(Calls("property.isNew"), Lines{R"("true")"});
    Run("clock +2d");
    UserEventSdk::SetIsNewUser();
    EXPECT_EQ(Calls("property.days"), (Lines{R"("0")", R"("2")"}));
}

TEST_F(Reports, AnUnusableServiceGetsNothing) {
    ExpectError("Could not resolve all Firebase dependencies");
    // The setting must precede StartServices, where the check of the service takes place.
    // Afterwards neither an event nor a fetch may go out.
    Run("setting analytics.mode unavailable");
    StartServices();
    UserEventSdk::FailLevel(3);
    EXPECT_EQ(Calls("analytics.level_lose"), Lines{});
    EXPECT_EQ(Calls("remote.fetch"), Lines{});
}

TEST_F(Reports, OnlyDebugModeLogsAndNeverTheLogin) {
    std::string log;
    // Declared after the string it writes to, so it is destroyed first and never writes to a dead
    // object.
    const Log::Watcher watcher([&](Log::Level, std::string_view line) { log += line; });
    OrvaneSdk::UserDataSetOnce();
    EXPECT_EQ(log, "");
    Global().isDebug = true;
    OrvaneSdk::UserDataSetOnce();
    EXPECT_TRUE(log.starts_with("OrvaneUserSetOnce:--->>>{"));
    // The line that debug mode logs must not contain the raw device id.
    EXPECT_EQ(log.find(Service<Device>().UniqueId()), log.npos);
}

TEST_F(Reports, TheAccountAndTheDeviceAreDigests) {
    OrvaneSdk::InitSDK();
    OrvaneSdk::UserDataSetOnce();
    const Json user = Json::Parse(Calls("plugin.OrvaneUserSetOnce").at(0));
    // Salted apart from the social server's digest of the login, which would join the two files.
    const std::string account = user["account_id"].AsString();
    // A SHA-256 digest has 32 bytes, which makes 64 hexadecimal digits.
    EXPECT_EQ(account.size(), 64u);
    EXPECT_EQ(account.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(account, Crypto::Hex(Crypto::Sha256(UserManager::GetUserInfo().googleId)));
    OrvaneSdk::UserDataSetOnce();
    // The second report must give the same account, so the salt has to stay the same between
    // calls.
    EXPECT_EQ(Json::Parse(Calls("plugin.OrvaneUserSetOnce").at(1))["account_id"], Json(account));
    EXPECT_EQ(user["device_id"], Json(Crypto::Hex(Crypto::Sha256(Service<Device>().UniqueId()))));
    EXPECT_EQ(Files::Read(DataFolder::Path(StandIn::kAnalyticsFile)).find(Service<Device>().UniqueId()),
              std::string::npos);
}

TEST_F(Reports, TheFileStaysBounded) {
    OrvaneSdk::InitSDK();
    // Fills the file with 1,048,576 line breaks. The next event must replace that content rather
    // than follow it: the whole file then parses as one record and is shorter than 200 bytes.
    DataFolder::Write(StandIn::kAnalyticsFile, std::string(1 << 20, '\n'));
    OrvaneSdk::UserDataAdd("unknown", 1, 1);
    EXPECT_EQ(Json::Parse(Files::Read(DataFolder::Path(StandIn::kAnalyticsFile)))["data"].Dump(), "{}");
    EXPECT_LT(Files::Size(DataFolder::Path(StandIn::kAnalyticsFile)), 200);
}

using DevicePanel = PlatformTest;

TEST_F(DevicePanel, ListsFactsAndTogglesTheLogin) {
    StartServices();
    // The first login is cancelled, which leaves "Log in" on the button for the second attempt.
    // Both attempts count as login calls, though only the second sets the user id.
    Run(R"(open platform/DeviceInfo
           wait 0.5
           tap "Read"
           expect "设备类型：Desktop"
           expect "操作系统：Linux*"
           setting login.mode cancel
           tap "Log in"
           wait 0.5
           setting login.mode normal
           tap "Log in"
           until "Log out"
           expect pref.UserId local-player
           tap "Log out"
           expect "Log in"
           tap closeBtn
           until no DeviceInfo)");
    EXPECT_EQ(Calls("login.in"), (Lines{"public_profile email", "public_profile email"}));
}

}  // namespace
}  // namespace vireo
