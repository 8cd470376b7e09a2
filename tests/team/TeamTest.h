#pragma once

#include "scripted/ScriptedServer.h"
#include "support/UiTest.h"
#include "team/TeamManager.h"
#include "team/UserManager.h"

namespace vireo {

/// A player at level 120 with the id 7, against a scripted server that knows team 3, "Larks".
class TeamTest : public UiTest {
protected:
    static constexpr const char* kNetworkNotice = "\"Network request failed.*\"";

    explicit TeamTest(AppOptions options = {}) : UiTest(std::move(options)) {
        Run("setting server.address " + server.Address());
        Global().curLevel = SaveManager::GetWalletData().curLevel = 120;
        server.AnswerData("google/login", R"({"expire":1,"token":"s3cret"})");
        server.AnswerData("team/info/3", R"({"id":3,"teamName":"Larks","teamType":"Open","image":"teamlogo_owl"})");
    }

    /// The server's lists, as the items between the brackets.
    void AnswerPage(const std::string& path, const std::string& items) {
        server.AnswerData(path, R"({"list":[)" + items + "]}");
    }

    /// Logs in and shows the team page, on which the player is in that team or, with 0, in none.
    void OpenPage(int teamId, int isLeader = 0) {
        server.AnswerData("user/info/me", fmt::format(R"({{"id":7,"teamId":{},"isLeader":{},"joinTeamTime":"10:00"}})",
                                                      teamId, isLeader));
        TeamManager::ContinueNet();
        page = Instantiate("team/TeamPage", Global().UIRoot);
        Pass(0.5);
    }

    /// The player has been told of a failure, and the screen takes taps again.
    void ExpectFailureShown() {
        Run(fmt::format("until {0}\nexpect no LoadTeam\nwait 1\ntap {0}\nuntil no {0}", kNetworkNotice));
    }

    /// Does what the taps ask of the server, and kills the game before the replies come; then launches it again.
    void KillBeforeTheReplies(const std::string& taps) {
        Run("setting network.delay 3\n" + taps + "\nwait 1");
        Relaunch(true);
        Run("setting network.delay 0");
        Global().curLevel = 120;
    }

    size_t Sent(const std::string& path) const { return server.Received(path).size(); }
    static int& Coins() { return SaveManager::GetWalletData().coin; }
    static MyTeam::UserInfo& User() { return UserManager::GetUserInfo(); }

    ScriptedServer server;
    Ref<Object> page;
};

}  // namespace vireo
