/*
 * Plays two games in turn against one SocialServer and checks that what one player does reaches
 * the other: a team found and joined, a chat line, help, a claim, a kick and a removal. Play quits
 * a running game before it launches the next, so each turn has to learn the other's doings from
 * the server. Calls to TeamManager between scripts act on the game launched last.
 */
#include "standins/social/SocialServer.h"
#include "support/EngineTest.h"
#include "team/TeamManager.h"

namespace vireo {
namespace {

/// Two saves, played in turn against one server. Their levels put them at the top of the leaderboard.
class TwoPlayers : public testing::Test {
protected:
    TwoPlayers() {
        for (Driver* player : {&ada, &bob})
            player->Run("setting server.address " + server.Address() + "\nset walletData.curLevel 4001");
    }

    /// Launches the player's game and plays from the team page on, having quit the other's.
    void Play(Driver& player, const std::string& script) {
        for (Driver* running : {&ada, &bob}) {
            if (running->IsRunning()) running->Quit();
        }
        player.Run("launch\ndismiss\ntap teamBtn\nwait 1");
        player.Run(script);
    }

    // Only builds the script text, which ends back on the team page so that a team script can
    // follow directly. Eleven backspaces clear at most eleven characters of the old name.
    static std::string Rename(const std::string& name) {
        std::string script = "tap settingBtn\nwait 1\ntap changeNameBtn\nwait 0.3\n";
        for (int i = 0; i < 11; ++i) script += "key backspace\n";
        return script + "type " + name + "\nkey enter\nwait 0.5\ntap teamBtn\nwait 1\n";
    }

    SocialServer server{{.databaseFile = "",
                         .clock = [] { return DateTime(2026, 3, 4, 10).Ticks(); },
                         .teamMatesAct = false,
                         .onError = {}}};
    Driver ada, bob;
};

TEST_F(TwoPlayers, FoundJoinChatHelpClaimKickAndLeave) {
    Play(ada, Rename("Ada") + R"(
        set walletData.coin 300
        tap nameInput
        type Skylarks
        tap createBtn
        until Myteam
        wait 0.5
        expect walletData.coin 200
        tap requestBtn
        until "0/5")");

    // The lower-case part "skyl" has to find "Skylarks". Starting from 0 makes the final 5 coins
    // the whole gain of this turn.
    Play(bob, Rename("Bob") + R"(
        set walletData.coin 0
        tap topBar/searchBtn
        wait 0.1
        tap nameInput
        type skyl
        key enter
        until tappable "View"
        tap "View"
        wait 0.5
        tap JoinBtn
        until tappable helpBtn
        tap helpBtn
        until "1/5"
        tap messageBtn
        wait 0.3
        type "Hello, Ada!"
        key enter
        wait 2
        expect walletData.coin 5)");
    TeamManager::CreateOrderInfo("vireo_pass");
    bob.Run("wait 0.2\ntap broadBtn\nwait 1\nexpect \"Ada\"\nexpect \"Skylarks\"");

    Play(ada, R"(
        expect "Hello, Ada!"
        expect teamBadge/Text
        set walletData.coin 0
        tap claimBtn
        wait 2
        expect walletData.coin 50
        tap broadBtn
        wait 1
        expect "Bob"
        tap mainBtn
        wait 1
        set walletData.energy 2
        tap lifeBar
        wait 0.5
        tap freeBtnTeam
        wait 0.5
        tap addBtn
        wait 1.5
        expect walletData.energy 3
        tap "Ask Your Team"
        wait 1
        tap "Info"
        wait 1
        tap "Bob"
        wait 0.4
        tap "Kick Out"
        wait 0.4
        tap "Yes"
        until no TeamInfo)");

    // The kick came while Bob's game was shut, so he learns of it at this launch. In Ada's next
    // turn "1/50" shows her as the only member left.
    Play(bob, "expect CreatePanel\nexpect userInfo.teamId 0");
    Play(ada, R"(
        tap "Info"
        wait 1
        expect "1/50"
        tap levelBtn
        wait 0.4
        tap yesBtn
        until JoinPanel
        expect no TeamInfo
        expect userInfo.teamId 0)");
}

TEST_F(TwoPlayers, ThePollNoticesARemovalThatHappensWhileTheFeedIsUp) {
    Play(ada, "tap nameInput\ntype Skylarks\ntap createBtn\nuntil Myteam\nwait 1");
    // The call goes past the page's own buttons, so the open page has to find out by itself during
    // the long wait.
    TeamManager::LeaveTeam({});
    ada.Run("wait 120\nexpect CreatePanel\nexpect userInfo.teamId 0");
}

}  // namespace
}  // namespace vireo
