/*
 * Plays the team screens around the feed by script: founding, search, joining, leaving, details,
 * editing, the boards and naming. Canned server replies decide each outcome, and the tests then
 * compare the requests sent with the coins, team id and team heading that the game keeps. These
 * values outlive the screens, so a test may destroy a page or kill the game while a request is out
 * and still check the result. The parameterized part does so after a chosen file has been written.
 * Answers must be set before the step that asks for them, and a delay before the tap whose reply
 * is to be late.
 */
#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/controls/InputField.h"
#include "team/TeamTest.h"
#include "team/details/TeamInfo.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

class TeamScreens : public TeamTest {
protected:
    TeamScreens() {
        // Keeps the index of the last request to turn to another tab, so that a test can tell
        // where a screen sent the player.
        Listen(AppOwner(), Event::RefreshBtn, [this](int index) { turnedTo = index; });
    }

    void ViewTeam(int teamId) {
        TeamInfo::Open()->InitOtherTeamInfo(teamId);
        // Gives the panel time to open and load, so that the taps that follow find its buttons.
        Pass(0.7);
    }

    // Stays -1 for as long as no screen has asked for another tab.
    int turnedTo = -1;
};

TEST_F(TeamScreens, BelowLevel23BothPagesAreLockedAndSilent) {
    Global().curLevel = 22;
    // A bought pass would otherwise be reported with user/update, so the zero below also covers
    // that report.
    SaveManager::GetVireoData().buyGoldPass = true;
    OpenPage(0);
    Run("expect workSoon\nexpect no topBar\nopen team/BoardPage\nwait 1\nexpect no topBar");
    EXPECT_EQ(Sent("user/info/me") + Sent("user/update") + Sent("user/list"), 0u);
}

TEST_F(TeamScreens, TheFirstVisitNamesThePlayerAndThePassIsReportedOnce) {
    Global().curLevel = 5001;
    OpenPage(0);
    Run("expect CreatePanel");
    const std::string name = User().name;
    EXPECT_TRUE(name.starts_with("user"));
    SaveManager::GetVireoData().buyGoldPass = true;
    OpenPage(0);
    OpenPage(0);
    EXPECT_EQ(User().name, name);
    // Three visits make two updates: one for the name given at the first, one for the pass bought
    // after it. The third visit has nothing new to tell.
    EXPECT_EQ(Sent("user/update"), 2u);
    EXPECT_EQ(Sent("user/update/level"), 0u);
}

TEST_F(TeamScreens, FoundingChecksTheFormAndChargesOnlyForATeamWithAnId) {
    // One coin short of the price of 100, so a form filled in correctly still founds nothing.
    Coins() = 99;
    OpenPage(0);
    // The unsupported character ends the typing, and the " ab" before it is two characters once
    // trimmed, hence the notice about length. The step to level 150 is refused to a player of
    // level 120, which leaves 100 chosen. The last "c" completes the name, so only the coins are
    // then missing.
    Run(R"(tap nameInput
           type " ab#c"
           until "This character is not supported!"
           wait 2
           tap createBtn
           until "Type at least three characters for the team name."
           wait 2
           tap lvLeftBtn
           tap lvRightBtn
           tap lvRightBtn
           tap lvRightBtn
           until "Reach Level 150 to increase the required level."
           expect no "Closed"
           tap typeLeftBtn
           expect "Closed"
           tap nameInput
           type c
           tap createBtn)");
    // The shortage of coins turns the player to tab 0 without asking the server.
    EXPECT_EQ(turnedTo, 0);
    EXPECT_EQ(Sent("team/save"), 0u);

    Coins() = 100;
    ExpectError("Unreadable reply");
    // None of these replies holds a team id, so none counts as a team: the coins stay at 100 and
    // the form can be sent again.
    for (const char* data : {"null", "{}", "[1]"}) {
        server.AnswerData("team/save", data);
        Run("tap createBtn");
        ExpectFailureShown();
        Run("expect walletData.coin 100\nexpect userInfo.teamId 0");
    }
    server.Answer("team/save", R"({"code":500,"msg":"A team with this name already exists.","data":null})");
    Run(R"(tap createBtn
           until "A team with this name already exists."
           expect no LoadTeam
           expect walletData.coin 100
           expect userInfo.teamId 0)");
    const auto inputs = page->GetComponentsInChildren<InputField>();
    // The refused form keeps its text. The field still has the leading space, which is trimmed
    // here for the comparison and by the game before sending.
    EXPECT_TRUE(std::ranges::any_of(inputs, [](const auto& input) { return Trim(input->text) == "abc"; }));
    const auto sent = FromJson<MyTeam::TeamData>(server.Received("team/save").at(0).body);
    // The name goes out trimmed, the type shown as "Closed" goes out as "Close", 100 is the
    // required level chosen above, and the score of 120 is the player's level.
    EXPECT_EQ(fmt::format("{} {} {} {}", sent.teamName, sent.teamType, sent.requiredLevel, sent.score),
              "abc Close 100 120");

    server.AnswerData("team/save", R"({"id":3})");
    Run("setting network.delay 1\ntap createBtn");
    // The request is still out when the page goes, so the reply itself has to charge the 100 coins
    // and make the player the leader.
    page->Destroy();
    Run("wait 2\nexpect walletData.coin 0\nexpect userInfo.teamId 3\nexpect userInfo.isLeader 1");
}

TEST_F(TeamScreens, ARefusalTakesThePlaceOfATipStillRising) {
    Coins() = 100;
    OpenPage(0);
    server.Answer("team/save", R"({"code":500,"msg":"A team with this name already exists.","data":null})");
    // The tip about the level is still up when the refusal arrives. A tenth of a second later only
    // the refusal may be seen, and it has to leave in its turn.
    Run(R"(tap nameInput
           type Larks
           tap lvRightBtn
           tap lvRightBtn
           tap lvRightBtn
           until "Reach Level 150*"
           tap createBtn
           until "A team with this name already exists."
           wait 0.1
           expect no "Reach Level 150*"
           wait 3.5
           expect no "A team with this name already exists.")");
    EXPECT_EQ(Sent("team/save"), 1u);
}

TEST_F(TeamScreens, FoundingNeverOverdrawsTheWallet) {
    server.AnswerData("team/save", R"({"id":3})");
    Coins() = 100;
    OpenPage(0);
    Run("setting network.delay 3\ntap nameInput\ntype Larks\ntap createBtn\nwait 1");
    // The coins drop to 30 after the form was accepted but before the reply. The price of 100 then
    // takes what is there and stops at 0 instead of going to -70.
    Coins() = 30;
    Run("until Myteam");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(TeamScreens, ATeamFoundedByARequestThatAKillCutOffIsPaidForOnceTheServerNamesIt) {
    server.AnswerData("team/save", R"({"id":3})");
    // In the first round the server names the player leader of team 3 after the kill, so the
    // founding succeeded and is charged. In the second it names no team, and the 150 coins stay.
    for (const int founded : {1, 0}) {
        Coins() = 150;
        OpenPage(0);
        KillBeforeTheReplies("tap nameInput\ntype Larks\ntap createBtn");
        OpenPage(founded ? 3 : 0, founded);
        EXPECT_EQ(Coins(), founded ? 50 : 150);
        // Settled once: the next visit charges nothing.
        page->Destroy();
        OpenPage(founded ? 3 : 0, founded);
        EXPECT_EQ(Coins(), founded ? 50 : 150);
        page->Destroy();
    }

    // A refused name is answered: leading a team later costs nothing.
    server.Answer("team/save", R"({"code":500,"msg":"A team with this name already exists.","data":null})");
    OpenPage(0);
    Run("tap nameInput\ntype Larks\ntap createBtn\nuntil \"A team with this name already exists.\"");
    Relaunch(true);
    Global().curLevel = 120;
    OpenPage(3, 1);
    // The refusal has closed the matter, so the later leadership of a team is not mistaken for the
    // founding and the balance of the last round stands.
    EXPECT_EQ(Coins(), 150);
    page->Destroy();

    // Answered, a founding names the team at once, though the page's own request for the team fails.
    server.AnswerData("team/save", R"({"id":5,"teamName":"Larks","image":"teamlogo_owl"})");
    // With the page's request failing, the name and logo checked below can only come from the
    // reply to team/save.
    server.Answer("team/info/5", "error");
    UserManager::GetUserConfig().teamName = UserManager::GetUserConfig().teamLogo = "";
    OpenPage(0);
    Run("tap nameInput\ntype Larks\ntap createBtn\nwait 1\nexpect userInfo.teamId 5");
    EXPECT_EQ(UserManager::GetUserConfig().teamName, "Larks");
    EXPECT_EQ(UserManager::GetUserConfig().teamLogo, "teamlogo_owl");
}

TEST_F(TeamScreens, SearchNeedsThreeCharactersAndNeverKeepsItsIndicatorOrAStaleLogo) {
    OpenPage(0);
    // The spaces do not count: trimmed, the text has two characters, and no request goes out.
    Run("tap searchBtn\nwait 0.1\ntap nameInput\ntype \" ab \"\nkey enter\nuntil searchTxt");
    EXPECT_EQ(Sent("team/list"), 0u);

    ExpectError("HTTP status 503");
    server.Answer("team/list", "", 503);
    Run("tap nameInput\ntype c\nkey enter\nwait 0.3\nexpect no LoadTeam\nexpect txtObj");
    // The first logo is known and brings its own sprite. The second is no logo name and has to
    // bring the default one, even though the row showed the owl a moment before.
    for (const auto& [logo, sprite] :
         {std::pair{"teamlogo_owl", "team/teamlogo/teamlogo_owl"}, {"../x", "team/no_team"}}) {
        AnswerPage("team/list", fmt::format(R"({{"id":3,"capacity":12,"image":"{}"}})", logo));
        Run("tap nameInput\nkey enter\nuntil \"12/50\"\nwait 0.3");
        const auto icon = page->Find<Image>("SearchPanel(Clone)/mLoopListView/content/item(Clone)/iconImage");
        EXPECT_EQ(icon->sprite.Name(), sprite);
    }
    Run("tap xxBtn\nexpect txtObj\nexpect no \"12/50\"");
}

TEST_F(TeamScreens, TheJoinGatesComeInOrderAndARefusalIsSilent) {
    OpenPage(0);
    // Before a tap, the button greys and names the first gate that refuses; the tap says it in full.
    const struct {
        // Each team fails its own gate and those after it, so the label also proves the order. The
        // first is too high, closed and full, and names the level. The last passes at the limits:
        // a required level of 120 for a player of 120, and 49 members out of 50.
        const char* team;
        const char* label;
        // Null marks the team that can be joined: its button is not grey and has nothing to
        // explain.
        const char* notice;
    } gates[] = {{R"({"requiredLevel":150,"teamType":"Close","capacity":50})", "Level 150",
                  "Reach Level 150 to join this team."},
                 {R"({"teamType":"Close","capacity":50})", "Closed", "The team is closed!"},
                 {R"({"teamType":"Open","capacity":50})", "Full", "Team capacity is full."},
                 {R"({"requiredLevel":120,"teamType":"Open","capacity":49})", "Join", nullptr}};
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.label);
        server.AnswerData("team/info/4", gate.team);
        ViewTeam(4);
        const List<Ref<Object>> shown = FindShown({"JoinBtn"});
        ASSERT_EQ(shown.Count(), 1);
        const List<Ref<Text>> labels = shown[0]->GetComponentsInChildren<Text>();
        ASSERT_EQ(labels.Count(), 1);
        EXPECT_EQ(labels[0]->text, gate.label);
        EXPECT_EQ(shown[0]->GetComponent<Image>()->grey, gate.notice != nullptr);
        // A tap on the open button would join the team, and the count of user/team/save below has
        // to stay at zero.
        if (!gate.notice) continue;
        // The notice is tapped away before the panel is closed, so the next gate starts with a
        // clear screen.
        Run(fmt::format("tap JoinBtn\nwait 1\ntap \"{0}\"\nuntil no \"{0}\"\ntap closeBtn", gate.notice));
    }
    Run("tap closeBtn");
    EXPECT_EQ(Sent("user/team/save"), 0u);
    // The type that the server keeps as "Close" reads as a word.
    server.AnswerData("team/info/4", R"({"teamType":"Close"})");
    ViewTeam(4);
    Run("expect \"Closed\"\nexpect no \"Close\"\ntap closeBtn");

    // Unlike a refused founding, this refusal raises no notice. The indicator goes, and the player
    // is still in no team.
    server.Answer("user/team/save", R"({"code":500,"msg":"full"})");
    ViewTeam(3);
    Run("tap JoinBtn\nwait 0.5\nexpect no LoadTeam\nexpect no GuidePanel\nexpect userInfo.teamId 0");
}

TEST_F(TeamScreens, SwitchingLeavesOnceAndJoinsThoughThePanelIsGone) {
    server.AnswerData("team/info/4", R"({"id":4,"teamName":"Wrens"})");
    server.AnswerData("user/team/save", R"({"joinTeamTime":"11:00"})");
    OpenPage(3, 1);
    ViewTeam(4);
    // The delay is set after the question has opened, so that the replies to the confirmed switch
    // come late. A further tap lands meanwhile, and still a single leave is sent.
    Run("tap JoinBtn\nwait 0.3\nsetting network.delay 1\ntap yesBtn\nwait 0.1\ntap 500,938");
    // Takes the details panel away while the switch is under way, so the rest of it cannot depend
    // on that panel.
    Global().UIRoot2->DestroyChildren();
    Run("until no Myteam\nuntil \"Wrens\"\nexpect userInfo.isLeader 0\nexpect userInfo.joinTeamTime 11:00");
    EXPECT_EQ(Sent("user/team/leave"), 1u);
    EXPECT_EQ(turnedTo, 3);
}

TEST_F(TeamScreens, ATeamLeftIsForgottenWholeAtTheTapUnlessTheServerRefuses) {
    const auto leave = [this] {
        OpenPage(3);
        // Makes sure that there is a name to forget; otherwise the empty strings checked at the
        // end would prove nothing.
        ASSERT_EQ(UserManager::GetUserConfig().teamName, "Larks");
        TeamInfo::Open()->InitMyTeamInfo();
        Run("wait 0.7\ntap levelBtn\nwait 0.5\ntap yesBtn\nwait 1");
    };
    ExpectError("HTTP status 503");
    server.Answer("user/team/leave", "", 503);
    leave();
    // The 503 leaves the player in the team, so the id and the heading have to be there again
    // after the tap had cleared them.
    EXPECT_EQ(User().teamId, 3);
    EXPECT_EQ(UserManager::GetUserConfig().teamLogo, "teamlogo_owl");

    // A quit before the reply: the server has taken the player out, and the profile names no team.
    Global().UIRoot->DestroyChildren();
    Global().UIRoot2->DestroyChildren();
    server.AnswerData("user/team/leave", "{}");
    // The script in leave waits one second after the confirming tap, so with a delay of three the
    // relaunch comes before the reply.
    Run("setting network.delay 3");
    leave();
    Relaunch();
    EXPECT_EQ(Sent("user/team/leave"), 2u);
    EXPECT_EQ(User().teamId, 0);
    EXPECT_EQ(UserManager::GetUserConfig().teamName, "");
    EXPECT_EQ(UserManager::GetUserConfig().teamLogo, "");
}

TEST_F(TeamScreens, AJoinKeepsTheTeamsHeadingAndOneThatAKillCutOffIsLearntAtTheNextLaunch) {
    server.AnswerData("team/info/4", R"({"id":4,"teamName":"Wrens","image":"teamlogo_owl","teamType":"Open"})");
    server.AnswerData("user/team/save", R"({"joinTeamTime":"11:00"})");
    OpenPage(0);
    ViewTeam(4);
    KillBeforeTheReplies("tap JoinBtn");
    // The reply never came, so the game does not yet know of the new team. The next answer to
    // user/info/me tells it.
    EXPECT_EQ(User().teamId, 0);
    server.AnswerData("user/info/me", R"({"id":7,"teamId":4,"isLeader":0,"joinTeamTime":"11:00"})");
    TeamManager::ContinueNet();
    SettleCutOffRequests();
    Pass(1);
    EXPECT_EQ(User().teamId, 4);
    EXPECT_EQ(UserManager::GetUserConfig().teamName, "Wrens");

    // Answered, a join names the team at once, though the page's own request for the team fails.
    UserManager::GetUserConfig().teamLogo.clear();
    Global().curLevel = 120;
    OpenPage(0);
    ViewTeam(4);
    // Set after the details have loaded: they supply the logo that the join keeps, while the
    // page's own request for the team now fails.
    server.Answer("team/info/4", "error");
    Run("tap JoinBtn\nwait 1\nexpect userInfo.teamId 4");
    EXPECT_EQ(UserManager::GetUserConfig().teamLogo, "teamlogo_owl");
}

/// Right after one file's write in the frame of a reply that makes the player a member: the profile, the owed record
/// and the wallet are written one after the other, and a kill can fall in between.
class KilledInAMembersReply : public TeamScreens, public testing::WithParamInterface<const char*> {
protected:
    /// Sends what the taps ask, kills the game once the reply has been written as far as that file, and launches it
    /// again, which begins to settle what the kill cut off with a server that names the player a member of `teamId`.
    void KillAfterTheWrite(const std::string& taps, int teamId, int isLeader) {
        Run("setting network.delay 1\n" + taps);
        DataFolder::StopWritingAfter(GetParam());
        // Steps frame by frame until the chosen file is written. The limit of 300 frames ends the
        // loop if that never happens, and the assertion after it then names the file.
        for (int frame = 0; frame < 300 && !DataFolder::HasStoppedWriting(); ++frame) Step();
        ASSERT_TRUE(DataFolder::HasStoppedWriting()) << GetParam() << " was never written";
        // The tap itself may write the same file. The team id changes only with the reply, so it
        // shows which of the two writes was caught.
        ASSERT_EQ(User().teamId, teamId) << GetParam() << " was written before the reply came";
        Relaunch(true);
        Run("setting network.delay 0");
        Global().curLevel = 120;
        server.AnswerData("user/info/me", fmt::format(R"({{"id":7,"teamId":{},"isLeader":{},"joinTeamTime":"11:00"}})",
                                                      teamId, isLeader));
        TeamManager::ContinueNet();
        // Time is not advanced here, so a caller can still change something before the server's
        // answer is handled, as the founding test does with its coins.
        SettleCutOffRequests();
    }
};

class KilledInAFoundingsReply : public KilledInAMembersReply {};

TEST_P(KilledInAFoundingsReply, PaysForTheTeamOnce) {
    server.AnswerData("team/save", R"({"id":3})");
    Coins() = 150;
    OpenPage(0);
    KillAfterTheWrite("tap nameInput\ntype Larks\ntap createBtn", 3, 1);
    // A failed assertion in the helper does not end the test by itself.
    if (HasFatalFailure()) return;
    // Coins that come before the server has answered: a payment that the kill cut off has ended by then.
    Coins() += 7;
    Pass(1);
    // 150 less the price of 100 plus the 7 coins that came in between. A total of 157 would mean
    // an unpaid team, and a wallet put back to an amount noted earlier would lose the 7.
    EXPECT_EQ(Coins(), 57);
    EXPECT_EQ(User().teamId, 3);
    // Opening the page as leader is what settles a cut-off founding elsewhere, so this visit has
    // to find nothing owed.
    OpenPage(3, 1);
    EXPECT_EQ(Coins(), 57);
}

/// A join pays nothing, and changes no wallet.
class KilledInAJoinsReply : public KilledInAMembersReply {};

TEST_P(KilledInAJoinsReply, KeepsTheTeam) {
    server.AnswerData("team/info/4", R"({"id":4,"teamName":"Wrens","image":"teamlogo_owl","teamType":"Open"})");
    server.AnswerData("user/team/save", R"({"joinTeamTime":"11:00"})");
    OpenPage(0);
    ViewTeam(4);
    // Joining makes a plain member, hence the 0 for the leadership that the server reports after
    // the relaunch.
    KillAfterTheWrite("tap JoinBtn", 4, 0);
    if (HasFatalFailure()) return;
    Pass(1);
    EXPECT_EQ(User().teamId, 4);
    EXPECT_EQ(UserManager::GetUserConfig().teamName, "Wrens");
}
INSTANTIATE_TEST_SUITE_P(Writes, KilledInAFoundingsReply,
                         testing::Values("UserConfig.save", "Owed.save", "GameConfig.save"));
INSTANTIATE_TEST_SUITE_P(Writes, KilledInAJoinsReply, testing::Values("UserConfig.save", "Owed.save"));

TEST_F(TeamScreens, ALeaderKicksOnlyOtherMembersOfTheOwnTeam) {
    AnswerPage("user/teams/list", R"({"id":8,"name":"Ada","helps":4})");
    server.AnswerData("team/info/4", R"({"id":4})");
    OpenPage(3, 1);
    ViewTeam(4);
    // The player leads team 3 but is looking at team 4, so a tap on a member's row offers no kick.
    Run("tap 300,600\nwait 0.1\nexpect no KickTeam\ntap closeBtn");

    AnswerPage("user/teams/list", R"({"id":7,"isLeader":1,"helps":30},{"id":8,"name":"Ada","helps":4})");
    ViewTeam(3);
    // 34 is the sum of the two members' helps, 30 and 4. The first row is the player's own and
    // offers no kick, while Ada's does; a tap elsewhere closes the offer.
    Run(R"(expect "34"
           expect EditBtn
           expect no JoinBtn
           tap 300,600
           wait 0.1
           expect no KickTeam
           tap "Ada"
           wait 0.4
           expect KickTeam
           tap 300,1100
           wait 0.1
           expect no KickTeam)");
}

TEST_F(TeamScreens, AFailedEditKeepsItsChanges) {
    // 75 lies between the steps of the level choice and "odd" is no known type. One tap to the
    // right gives 100, and the type is sent as "Close".
    server.AnswerData("team/info/3", R"({"id":3,"requiredLevel":75,"teamType":"odd","image":"teamlogo_owl"})");
    server.Answer("team/update/3", "", 503);
    ExpectError("HTTP status 503");
    OpenPage(3, 1);
    Run("tap infoBtn\nwait 0.5\ntap EditBtn\nwait 0.3\ntap lvRightBtn\ntap chooseBtn\nwait 0.3\ntap teamlogo_fox\ntap "
        "saveBtn");
    ExpectFailureShown();
    server.AnswerData("team/update/3", "null");
    Run("tap saveBtn\nuntil no TeamEdit");
    // The second request is the one read. Nothing was chosen again after the failure, so its
    // values show what the form had kept.
    const auto sent = FromJson<MyTeam::UpdateTeamInfo>(server.Received("team/update/3").at(1).body);
    EXPECT_EQ(fmt::format("{} {} {}", sent.image, sent.requiredLevel, sent.teamType), "teamlogo_fox 100 Close");
}

TEST_F(TeamScreens, DetailsThatFailToLoadOfferOnlyTheWayOut) {
    OpenPage(0);
    ExpectError("HTTP status 503");
    server.Answer("user/teams/list", "", 503);
    // A failed status, a bare word, and a readable reply without data. In none of them is there a
    // team to join or leave, but closing still has to work.
    for (const auto& [body, status] : {std::pair{"", 503}, {"error", 200}, {R"({"data":null})", 200}}) {
        server.Answer("team/info/4", body, status);
        ViewTeam(4);
        Run("expect no LoadTeam\nexpect no JoinBtn\nexpect no levelBtn\ntap closeBtn");
    }
}

TEST_F(TeamScreens, BoardsRankAfterTheFilterAndAskUntilAnswered) {
    ExpectError("HTTP status 503");
    server.Answer("user/list", "", 503);
    TeamManager::ContinueNet();
    Run("open team/BoardPage\nwait 0.3\nexpect no LoadTeam");
    // The entry without a name and the one of level 22 are dropped before ranks are given. Ada,
    // Bea, Cleo and Dara therefore rank 1 to 4, and there is no 5.
    AnswerPage("user/list", R"({"level":90,"name":""},{"level":80,"name":"Ada"},{"level":70,"name":"Bea"},
        {"level":60,"name":"Cleo"},{"level":50,"name":"Dara","teamId":3},{"level":22,"name":"Elif"})");
    Run(R"(tap teamsBtn
           tap playerBtn
           until "Ada"
           expect "4"
           expect no "5"
           expect no "Elif"
           tap teamsBtn
           tap playerBtn
           tap "Dara"
           wait 0.4
           tap "View Team"
           until "Larks")");
    // The first request failed, so coming back to the players asks again. Once answered, the list
    // is kept: the later change of tabs adds no request, and the teams are asked for once.
    EXPECT_EQ(Sent("user/list"), 2u);
    EXPECT_EQ(Sent("team/list"), 1u);
}

TEST_F(TeamScreens, NamingIsForcedOnceAtLevel23) {
    Global().curLevel = 23;
    // The first dialog has no closeBtn, and the tap at the corner must not dismiss it. An empty
    // name is refused with a notice, and the spaces around "Ada" are dropped. Opened again, the
    // dialog shows the name and can be closed.
    Run(R"(open team/ChangeName
           wait 0.3
           expect no closeBtn
           tap 20,20
           tap continueBtn
           wait 1
           tap "Name cannot be empty!"
           until no GuidePanel
           tap nameInput
           type "  Ada "
           tap continueBtn
           wait 0.5
           expect userInfo.name Ada
           open team/ChangeName
           wait 0.3
           expect "Ada"
           expect closeBtn)");
    EXPECT_EQ(turnedTo, 3);
    // The refused empty name sent nothing, so the one update carries "Ada".
    EXPECT_EQ(Sent("user/update"), 1u);
}

// Scripts and the soak leave screens as a player would; one that asks for a name is left by giving one.
TEST_F(TeamScreens, DismissGivesTheForcedNameDialogAName) {
    Global().curLevel = 23;
    Run(R"(open team/ChangeName
           wait 0.3
           dismiss
           expect no ChangeName
           expect userInfo.name Robin)");
    // The same turn of tab as after naming by hand, so the dismissal goes through the dialog's
    // normal ending.
    EXPECT_EQ(turnedTo, 3);
}

}  // namespace
}  // namespace vireo
