/*
 * Checks how the game talks to the social server and how it keeps the player's profile. The tests
 * call `TeamManager` or `UserManager`, let time pass so that requests go out, and compare what the
 * test server received with what they expect, and often with what is on disk or in the log.
 * Several replace the reply to `google/login`, since other requests wait for its token.
 * Relaunching shows what is kept from one run to the next.
 */
#include <filesystem>
#include <set>

#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/nrbf/Nrbf.h"
#include "standins/social/TeamLogos.h"
#include "support/disk/FaultyDisk.h"
#include "team/TeamLogo.h"
#include "team/TeamTest.h"

namespace vireo {
namespace {

using SocialClient = TeamTest;
using TeamProfile = TeamTest;

TEST_F(SocialClient, GetsWaitForTheLoginAndPostsDoNot) {
    TeamManager::GetUserInfo({});
    TeamManager::UpdateUserHelps(2);
    // A whole second without a login: the GET is held back, while the helps are posted without
    // one.
    Pass(1);
    EXPECT_EQ(Sent("user/info/me"), 0u);
    EXPECT_EQ(server.Received("user/update/helps").at(0).body, R"({"helps":2})");

    // Asked twice, yet one login is sent.
    TeamManager::ContinueNet();
    TeamManager::ContinueNet();
    Pass(0.2);
    TeamManager::GetNetDate({});
    Pass(0.2);
    ASSERT_EQ(Sent("google/login"), 1u);
    EXPECT_TRUE(server.Received("google/login")[0].body.starts_with(R"({"googleId":"android_vireo__)"));
    EXPECT_EQ(server.Received("user/info/me").at(0).token, "s3cret");
    // The date is asked for without a token, even though one is there by now.
    EXPECT_EQ(server.Received("common/date").at(0).token, std::nullopt);
}

TEST_F(SocialClient, ALevelReportLogsInFirstAndWaitsForTheLoginUnderWay) {
    // The body holds a token all the same, so it is the status that must fail the login.
    server.Answer("google/login", R"({"data":{"token":"s3cret"}})", 500);
    ExpectError("HTTP status 500");
    TeamManager::UpdateLevel(15);
    Pass(0.5);
    EXPECT_EQ(Sent("google/login"), 1u);
    EXPECT_EQ(Sent("user/update/level"), 0u);

    server.AnswerData("google/login", R"({"expire":1,"token":"s3cret"})");
    // The report starts a second login and `ContinueNet` joins it. The report of level 15, kept
    // since the failed login, then goes out along with that of level 16, which makes two.
    TeamManager::UpdateLevel(16);
    TeamManager::ContinueNet();
    Pass(0.5);
    EXPECT_EQ(Sent("google/login"), 2u);
    ASSERT_EQ(Sent("user/update/level"), 2u);
    // A set, as the order of the two is left open.
    std::set<std::string> reports;
    for (const ScriptedServer::Request& report : server.Received("user/update/level")) {
        EXPECT_EQ(report.token, "s3cret");
        reports.insert(report.body);
    }
    EXPECT_EQ(reports, (std::set<std::string>{R"({"level":15})", R"({"level":16})"}));

    // With a token at hand, no login comes first.
    TeamManager::UpdateLevel(17);
    Pass(0.5);
    EXPECT_EQ(Sent("google/login"), 2u);
    EXPECT_EQ(Sent("user/update/level"), 3u);
}

TEST_F(SocialClient, ALoginCanBeRepeatedAfterAnyFailureAndItsTokenIsKeptSecret) {
    std::string log;
    const Log::Watcher watcher([&](Log::Level, std::string_view line) { log += line; });
    ExpectError("HTTP status 500");
    ExpectError("Unreadable reply");
    TeamManager::GetUserInfo({});
    // A failed status with a token in the body, a reply cut short, one with no data, and at last a
    // good one.
    const std::pair<const char*, int> replies[] = {{R"({"data":{"token":"s3cret"}})", 500},
                                                   {R"({"data":{"token":"s3cret)", 200},
                                                   {R"({"data":null})", 200},
                                                   {R"({"data":{"token":"s3cret"}})", 200}};
    for (const auto& [body, status] : replies) {
        // Sees the outcome of the reply before, so the request is shown to be still waiting after
        // each of the three failures.
        EXPECT_EQ(Sent("user/info/me"), 0u);
        server.Answer("google/login", body, status);
        TeamManager::ContinueNet();
        Pass(0.2);
    }
    EXPECT_EQ(Sent("user/info/me"), 1u);
    EXPECT_EQ(log.find("s3cret"), log.npos);
    EXPECT_EQ(Files::Read(DataFolder::Path("UserConfig.save")).find("s3cret"), log.npos);
}

TEST_F(SocialClient, TheLoginCarriesASecretOfItsOwnThatOutlivesTheLaunchAndIsNeverLogged) {
    std::string log;
    const std::string file = DataFolder::Path("team-login.json");
    // What the file held as each login was sent.
    std::vector<std::string> onDisk;
    // Notes the file at the moment of asking, which shows that the secret was on disk before it
    // was sent.
    const Log::Watcher watcher([&](Log::Level, std::string_view line) {
        log += line;
        if (line.find("Asking the social server for a new token") != line.npos)
            onDisk.push_back(Files::Exists(file) ? Files::Read(file) : "");
    });
    const auto secretSent = [this](size_t login) {
        return Json::Parse(server.Received("google/login").at(login).body)["secret"].AsString();
    };
    // The first login waits for the frame's commit of its new secret.
    TeamManager::ContinueNet();
    EXPECT_TRUE(onDisk.empty());
    Pass(0.2);
    const std::string secret = secretSent(0);
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), secret.npos);
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_NE(onDisk[0].find(secret), std::string::npos);
    // Masked, so that only the access bits are compared: read and write for the owner, nothing for
    // anyone else.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // One that is on disk already goes at once.
    Relaunch(true);
    TeamManager::ContinueNet();
    // No time has passed since the call, so the login was asked for within it.
    EXPECT_EQ(onDisk.size(), 2u);
    Pass(0.2);
    EXPECT_EQ(secretSent(1), secret);
    EXPECT_EQ(log.find(secret), log.npos);
    EXPECT_EQ(Files::Read(DataFolder::Path("UserConfig.save")).find(secret), std::string::npos);
}

TEST_F(SocialClient, AKillBeforeTheSecretsCommitSendsNothingAndTheNextLaunchMakesAnother) {
    // Nothing more reaches the disk, as if the game were killed before the frame's commit.
    DataFolder::StopWritingAfterWrites(0);
    TeamManager::ContinueNet();
    Pass(1);
    // The login waits for a commit that never comes.
    EXPECT_EQ(Sent("google/login"), 0u);

    Relaunch(true);
    // The first secret left no trace, so the login below has to make its own.
    EXPECT_FALSE(Files::Exists(DataFolder::Path("team-login.json")));
    TeamManager::ContinueNet();
    Pass(0.2);
    ASSERT_EQ(Sent("google/login"), 1u);
    const std::string secret = Json::Parse(server.Received("google/login")[0].body)["secret"].AsString();
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_NE(Files::Read(DataFolder::Path("team-login.json")).find(secret), std::string::npos);
}

TEST_F(SocialClient, ARefusedLoginIsToldOnTheTeamPageWithWhatToDoAndNothingWaitsForIt) {
    ExpectError("HTTP status 401");
    server.Answer("google/login", R"({"code":401,"msg":"a login needs the game's secret","data":null})", 401);
    OpenPage(0);
    Run(R"(until "Team locked"
           expect "*Play your team on the device you joined it from, or restart the game to try again."
           expect no LoadTeam
           expect no "Connection lost")");
    EXPECT_EQ(Sent("user/info/me"), 0u);
    bool failed = false;
    // A request made after the refusal is failed through its callback, not kept waiting.
    TeamManager::GetTeamInfo(3, {}, [&] { failed = true; });
    Pass(0.2);
    EXPECT_TRUE(failed);

    // The next login that the server takes lets the page in as ever.
    server.AnswerData("google/login", R"({"expire":1,"token":"s3cret"})");
    // The old page goes first; opening the page anew is enough to log in again.
    page->Destroy();
    OpenPage(0);
    Run("until topBar\nexpect no \"Team locked\"");
    EXPECT_EQ(server.Received("user/info/me").at(0).token, "s3cret");
}

/// On a disk that fails what a test asks it to.
struct SocialClientOnAFaultyDisk : WithFaultyDisk, TeamTest {
    // Bases are built in the order they are listed, so the disk exists when its address is passed
    // on, and it outlives the app.
    SocialClientOnAFaultyDisk() : TeamTest({.disk = &faultyDisk}) {}
};

TEST_F(SocialClientOnAFaultyDisk, NoLoginGoesWithoutASecretAndTheOtherSavesAreKeptAllTheSame) {
    ExpectError("No secret can be kept");
    ExpectError("team-login.json");
    // The disk fails the file's writes: the commit of the secret fails.
    faultyDisk.FailPaths("team-login.json", EIO);
    OpenPage(0);
    Run("until \"Team locked\"\nexpect no LoadTeam");
    EXPECT_EQ(Sent("google/login"), 0u);
    // Having no secret counts as a refusal, though no login was sent.
    EXPECT_TRUE(TeamManager::IsRefused());

    // The secret that could not be kept is dropped: the frames' commits go on without it.
    Coins() += 5;
    // A copy, taken before the relaunch loads the value from disk.
    const int coins = Coins();
    Pass(0.2);
    Relaunch(true);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Files::Exists(DataFolder::Path("team-login.json")));

    // Once the file can be written, the next login makes a secret and sends it.
    faultyDisk.Heal();
    Global().curLevel = 120;
    TeamManager::ContinueNet();
    Pass(0.2);
    ASSERT_EQ(Sent("google/login"), 1u);
    const std::string secret = Json::Parse(server.Received("google/login")[0].body)["secret"].AsString();
    EXPECT_NE(Files::Read(DataFolder::Path("team-login.json")).find(secret), std::string::npos);
}

TEST_F(SocialClient, RequestsHaveTheProtocolsForm) {
    TeamManager::ContinueNet();
    Pass(0.2);
    // `&` and the space have to be escaped, or the keyword would end at `a`. The ids in the next
    // call come escaped already and must not be escaped again, to `%252C`.
    TeamManager::GetTeamListRequest(50, "a&b c", {});
    TeamManager::GetUsersByIds("1%2C2", {});
    TeamManager::GetSkyRaceList({});
    TeamManager::CreateOrderInfo("star_pack");
    TeamManager::UpdateGoldenPass(0);
    TeamManager::DeleteLives(4);
    Pass(0.2);
    const std::pair<const char*, const char*> expected[] = {
        {"team/list", "GET team/list?pageNo=0&limit=50&keyWord=a%26b%20c "},
        {"user/list/by_ids", "GET user/list/by_ids?userIds=1%2C2 "},
        {"activity/list", "POST activity/list?activityType=SKY_RACE "},
        {"order/save",
         R"(POST order/save {"id":0,"amount":1,"orderType":"GIFT_BAG","remark":"star_pack","createTime":""})"},
        {"user/update", R"(POST user/update {"country":"","name":"User001","isGoldenPass":0})"},
        {"lives/delete/4", "POST lives/delete/4 "}};
    for (const auto& [path, line] : expected) {
        const ScriptedServer::Request request = server.Received(path).at(0);
        // An empty body leaves the line ending in a space, as in the expected ones.
        EXPECT_EQ(request.method + " " + request.target + " " + request.body, line);
    }
}

TEST_F(TeamProfile, IsWrittenOnlyWhenAskedAndCountsNothingUntilLoaded) {
    UserManager::GetUserConfig().helpInfoList = {{.id = 1}, {.id = 2, .isUse = true}};
    EXPECT_FALSE(Files::Exists(DataFolder::Path("UserConfig.save")));
    UserManager::SaveData();
    Relaunch();
    // Nothing has read the save yet. `User()` on the next line loads it, and one of its two
    // entries then counts.
    EXPECT_EQ(UserManager::GetTotalHelpCount(), 0);
    EXPECT_EQ(User().name, "User001");
    EXPECT_EQ(UserManager::GetTotalHelpCount(), 1);
}

// Written under the profile's record name with both optional members unset, for a save that lacks
// them.
struct ProfileWithoutLists {
    MyTeam::UserInfo userInfo{.teamId = 3};
    std::optional<List<int>> helpList;
    std::optional<std::string> teamName;
    RECORD_AS("UserConfig", userInfo, helpList, teamName)
};

TEST_F(TeamProfile, AbsentListsReadAsEmptyAndADamagedFileKeepsTheLogin) {
    const std::string login = User().googleId;
    DataFolder::Write("UserConfig.save", Nrbf::Write(ValueOf<const ProfileWithoutLists>({})));
    Relaunch();
    EXPECT_EQ(User().teamId, 3);
    // The list is absent from the save, and asking about a helper finds nobody.
    EXPECT_FALSE(UserManager::IsHelpUser(1));

    ExpectError("UserConfig.save");
    DataFolder::Write("UserConfig.save", "rubbish");
    Relaunch();
    EXPECT_EQ(User().teamId, 0);
    // The rubbish cannot have held the login, so it is kept elsewhere, while the team is back at
    // 0.
    EXPECT_EQ(User().googleId, login);
    // The damaged bytes are put aside, not lost.
    EXPECT_EQ(Files::Read(DataFolder::Path("UserConfig.save.damaged")), "rubbish");
}

TEST_F(TeamProfile, EveryLogoOfTheSeededTeamsExists) {
    // The list is the test server's, the names are the game's; a logo added to the first alone
    // fails here.
    for (const std::string_view logo : social::kTeamLogos) EXPECT_TRUE(TeamLogo::Names().Contains(std::string(logo)));
}

}  // namespace
}  // namespace vireo
