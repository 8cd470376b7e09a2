/*
 * Runs the team page's feed against canned server replies and checks the rows it shows, the coins
 * and profile fields it leaves, and the requests it sends. A test puts answers under request
 * paths, opens the page for team 3, plays taps as a script and then compares. An answer must be in
 * place before the OpenPage, Poll or tap whose request is to receive it. Wallet and profile
 * outlive the page, so several tests destroy the page or relaunch the game and read them
 * afterwards. The last fixture leaves the feed for the popup that hands out received lives, which
 * draws on the same profile.
 */
#include "core/lives/LifeManager.h"
#include "engine/io/DataFolder.h"
#include "team/TeamTest.h"
#include "team/feed/ChatItem.h"
#include "team/lives/LivesTimeMgr.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

// The 3 is the team id given to OpenPage, so the chat and order answers belong to that team's
// feed; the path for lives names no team.
constexpr const char* kChat = "chat/list/team/3";
constexpr const char* kLives = "lives/list";
constexpr const char* kOrders = "order/list/teams/3";

class Feed : public TeamTest {
protected:
    // The wallet starts at zero so that a balance is the payment itself: 5 after one help, 50
    // after one vireo_pass.
    Feed() {
        Listen(AppOwner(), Event::TeamMessageTip, [this](int count) { badge = count; });
        Coins() = 0;
    }
    // Lets enough game time go by for the open page to ask for its lists again, so answers changed
    // just before the call are the ones that the rows show after it.
    void Poll() { Pass(120); }

    /// The rows' templates from the top, without the greeting.
    std::string Rows() const {
        std::string names;
        for (const Ref<Object>& row : page->Find("Myteam(Clone)/feed/scrollRect/content")->Children()) {
            // A clone named "chatItem(Clone)" is cut at the parenthesis and gives "chatItem "; a
            // name without one is kept whole, since find then returns npos. Each name ends in a
            // space, so an empty feed gives an empty string.
            if (row->IsActive() && row->SiblingIndex() > 0) names += row->Name().substr(0, row->Name().find('(')) + " ";
        }
        return names;
    }

    // No count can be -1, so a test that expects a badge also proves that the event came.
    int badge = -1;
};

TEST_F(Feed, MergesByTimeAndFollowsTheServersLists) {
    AnswerPage(kChat, R"({"id":2,"userId":7,"time":"10:05"},{"id":1,"time":"10:01","descn":"<size=900>hi"})");
    AnswerPage(kLives, R"({"id":1,"time":"10:02","helpCount":3},{"id":2,"time":"10:03","helpCount":5})");
    AnswerPage(kOrders, R"({"id":1,"createTime":"10:00","remark":"star_pack"},
                           {"id":2,"createTime":"10:04","remark":"super_pack"},
                           {"id":3,"createTime":"10:06","remark":"unheard_of"})");
    OpenPage(3);
    // The oldest row is on top: the line of 10:01, the request of 10:02, the order of 10:04 and
    // the player's own line of 10:05, user 7 being the player. The request with five helps is full
    // and has no row, and neither star_pack nor unheard_of yields one.
    EXPECT_EQ(Rows(), "chatItem askingItem pack_order_item1 chatItem_own ");
    EXPECT_EQ(badge, 3);
    // Markup in another player's text has to appear as it was typed. Were the tag obeyed, it would
    // be missing from the label and the text would be drawn at that size.
    Run("expect \"3/5\"\nexpect \"<size=900>hi\"");

    AnswerPage(kChat, R"({"id":2,"userId":7,"time":"10:05"})");
    AnswerPage(kLives, R"({"id":1,"time":"10:02","helpCount":5})");
    AnswerPage(kOrders, "");
    Poll();
    EXPECT_EQ(Rows(), "pack_order_item1 chatItem_own ");
    EXPECT_EQ(badge, 3) << "a request counts as it was first seen";
}

TEST_F(Feed, APostThatAPollHasShownAppearsOnce) {
    AnswerPage(kChat, R"({"id":5,"userId":7,"time":"10:01"})");
    AnswerPage(kLives, R"({"id":5,"userId":7,"time":"10:02"})");
    // The lists hold id 5 from the first fetch, so each reply names a post that already has a row.
    // This id comes as a string while the list has a number, and the two must still match. A line
    // and a request may share an id, as ids are compared within their own kind.
    server.AnswerData("chat/save", R"({"id":"5","time":"10:01"})");
    server.AnswerData("lives/save", R"({"id":5,"time":"10:02"})");
    OpenPage(3);
    // The accepted request starts a wait of four hours, which reads 3h 59m as soon as a second of
    // it has gone.
    Run("tap messageBtn\nwait 0.3\ntype hi\nkey enter\nwait 0.5\ntap requestBtn\nwait 1.5\nexpect \"3h 59m\"");
    EXPECT_EQ(Sent("chat/save"), 1u);
    EXPECT_EQ(Rows(), "chatItem_own askingItem_own ");
}

TEST_F(Feed, FailedPostsChangeNothingAndCanBeRepeated) {
    AnswerPage(kLives, R"({"id":1,"time":"10:02"})");
    OpenPage(3);
    // The driver fails a run on a logged error, so the ones that these replies provoke are allowed
    // beforehand.
    Run("allow \"HTTP status 503\"\nallow \"Unreadable reply\"");
    // A failed status, a body that is no JSON, and JSON without the expected fields. The same
    // three buttons are tapped in each round, so a button left blocked by one failure would show
    // up in the next.
    for (const auto& [body, status] : {std::pair{"", 503}, {"<html>", 200}, {"{}", 200}}) {
        for (const char* path : {"chat/save", "lives/save", "lives/1/help"}) server.Answer(path, body, status);
        for (const char* taps : {"tap messageBtn\nwait 0.3\ntype hi\nkey enter", "tap requestBtn", "tap helpBtn"}) {
            Run(taps);
            ExpectFailureShown();
        }
    }
    EXPECT_EQ(Rows(), "askingItem ");
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(UserManager::IsHelpUser(1));
    // A default DateTime means that no wait has begun, so the player can ask again at once.
    EXPECT_EQ(UserManager::GetUserConfig().requestLivesTime, DateTime());
}

TEST_F(Feed, OneTooManyForTheMinuteSaysToWaitAndALineWaitsInThePrompt) {
    AnswerPage(kLives, R"({"id":1,"time":"10:02"})");
    OpenPage(3);
    Run("allow \"HTTP status 429\"");
    const std::string tooMany = R"({"code":429,"msg":"too many requests; wait a minute","data":null})";
    for (const char* path : {"chat/save", "lives/save", "lives/1/help"}) server.Answer(path, tooMany, 429);
    Run("tap messageBtn\nwait 0.3\ntype hello\nkey enter\nuntil \"Too many lines at once*\"");
    // Tapping the notice takes it away, so the second round cannot be satisfied by the notice that
    // the first one raised.
    for (const char* taps : {"tap requestBtn", "tap helpBtn"})
        Run(fmt::format("wait 2\n{}\nuntil \"Too much at once*\"\nwait 1\ntap \"Too much at once*\"", taps));
    EXPECT_EQ(Rows(), "askingItem ");
    EXPECT_EQ(Coins(), 0);

    server.AnswerData("chat/save", R"({"id":"5","time":"10:01"})");
    // Nothing is typed this time: enter sends what the prompt has kept, and the body checked below
    // has to hold the earlier "hello". The count of two includes the refused attempt.
    Run("wait 2\ntap messageBtn\nwait 0.3\nkey enter\nwait 0.5");
    ASSERT_EQ(Sent("chat/save"), 2u);
    EXPECT_NE(server.Received("chat/save").back().body.find("\"hello\""), std::string::npos);
    EXPECT_EQ(Rows(), "askingItem chatItem_own ");
}

TEST_F(Feed, ARefusedMessageSaysWhyAndCanBeSentAgain) {
    OpenPage(3);
    // The reply's own msg is what the player reads. No error is allowed for here, because a
    // refusal inside a readable reply is not logged as one.
    server.Answer(
        "chat/save",
        R"({"code":500,"msg":"A message cannot hold control, invisible or direction-changing characters.","data":null})");
    Run("tap messageBtn\nwait 0.3\ntype hi\nkey enter\nuntil \"A message cannot hold control, invisible or "
        "direction-changing characters.\"");
    EXPECT_EQ(Rows(), "");
    server.AnswerData("chat/save", R"({"id":"5","time":"10:01"})");
    Run("wait 2\ntap messageBtn\nwait 0.3\ntype hi\nkey enter\nwait 0.5");
    EXPECT_EQ(Rows(), "chatItem_own ");
}

TEST_F(Feed, AFailedTeamRequestTakesTheIndicatorDownAndKeepsTheTeam) {
    Run("allow \"HTTP status 503\"\nallow \"Unreadable reply\"");
    // Neither failure says anything about membership, so the page opens and team id 3 stays,
    // unlike the case further down where the server names no such team.
    for (const auto& [body, status] : {std::pair{"", 503}, {"<html>", 200}}) {
        server.Answer("team/info/3", body, status);
        OpenPage(3);
        Run("expect Myteam\nexpect no LoadTeam\nexpect userInfo.teamId 3");
        page->Destroy();
    }
}

TEST_F(Feed, ARefusedHelpIsRememberedButNotPaid) {
    AnswerPage(kLives, R"({"id":1,"time":"10:02"})");
    // The code is a string here and still has to count as a refusal. The help is marked as given,
    // so it is not offered again, but the count stays at 0/5 and no coins come.
    server.Answer("lives/1/help", R"({"code":"500"})");
    OpenPage(3);
    Run("tap helpBtn\nwait 2\nexpect \"0/5\"");
    EXPECT_TRUE(UserManager::IsHelpUser(1));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Feed, RepliesThatOutliveThePageAreStillBooked) {
    AnswerPage(kLives, R"({"id":1,"time":"10:02"})");
    server.AnswerData("lives/save", R"({"id":2})");
    OpenPage(3);
    // With a delay of one second both requests are still out when the page is destroyed, so the
    // coins, the help and the start of the wait have to be booked without it.
    Run("setting network.delay 1\ntap helpBtn\ntap requestBtn");
    page->Destroy();
    Pass(3);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(User().helps, 1);
    EXPECT_NE(UserManager::GetUserConfig().requestLivesTime, DateTime());
}

TEST_F(Feed, AHelpWhoseReplyAKillCutOffIsPaidOnlyWhenTheServerHasIt) {
    // In the first round the server's list of helps names user 7, the player, and the settling
    // pays 5 coins. In the second the list is empty, so nothing is paid and the help can be tapped
    // again.
    for (const int id : {1, 2}) {
        const bool reached = id == 1;
        AnswerPage(kLives, fmt::format(R"({{"id":{},"time":"10:02"}})", id));
        OpenPage(3);
        KillBeforeTheReplies("tap helpBtn");
        // Read after the kill and used as the base, since the second round still holds the 5 coins
        // of the first.
        const int coins = Coins();
        const std::string helps = fmt::format("lives/{}/helps", id);
        server.AnswerData(helps, reached ? R"([{"id":8,"livesId":1,"helpUserId":7}])" : "[]");
        OpenPage(3);
        Run("wait 1");
        EXPECT_EQ(Sent(helps), 1u);
        EXPECT_EQ(Coins(), coins + (reached ? 5 : 0));
        EXPECT_EQ(UserManager::IsHelpUser(id), reached);
        // The request never reached the server, so this tap is a first help and pays. Both rounds
        // therefore end 5 coins above their base.
        if (!reached) Run("tap helpBtn\nwait 1");
        EXPECT_EQ(Coins(), coins + 5);
        page->Destroy();
    }
}

TEST_F(Feed, ARequestForLivesThatAKillCutOffStartsTheWaitOnlyWhenTheServerHasIt) {
    for (const bool reached : {true, false}) {
        // The first round leaves a wait running, which would refuse the tap of the second; it is
        // cleared and saved so that the relaunch does not bring it back.
        UserManager::GetUserConfig().requestLivesTime = DateTime();
        UserManager::SaveData();
        AnswerPage(kLives, R"({"id":3,"userId":9,"time":"10:01"})");
        server.AnswerData("lives/save", R"({"id":5,"time":"10:02"})");
        OpenPage(3);
        KillBeforeTheReplies("tap requestBtn");
        AnswerPage(kLives, reached ? R"({"id":5,"userId":7},{"id":3,"userId":9})" : R"({"id":3,"userId":9})");
        OpenPage(3);
        Run("wait 1");
        // Four hours are 14400 seconds, less the one second waited, with three to spare for the
        // time that the steps take. Without a request of user 7 in the list no wait has begun.
        EXPECT_NEAR(static_cast<double>(LivesTimeMgr::SecondsLeft()), reached ? 14399 : 0, 3);
        page->Destroy();
    }
}

TEST_F(Feed, TheLaunchAfterAKillSettlesTheCutOffRequestsWithoutThePage) {
    AnswerPage(kLives, R"({"id":1,"userId":9,"time":"10:02"})");
    server.AnswerData("lives/save", R"({"id":5,"time":"10:03"})");
    OpenPage(3);
    KillBeforeTheReplies("tap helpBtn\ntap requestBtn");
    // Emptied so that the "Larks" found at the end can only have come from the settling.
    UserManager::GetUserConfig().teamName.clear();
    const int coins = Coins();
    server.AnswerData("lives/1/helps", R"([{"id":8,"livesId":1,"helpUserId":7}])");
    AnswerPage(kLives, R"({"id":5,"userId":7},{"id":1,"userId":9})");
    // The server counted the help as it took it.
    server.AnswerData("user/info/me", R"({"id":7,"teamId":3,"helps":1})");
    TeamManager::ContinueNet();
    SettleCutOffRequests();
    Pass(2);
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_TRUE(UserManager::IsHelpUser(1));
    // The server's figure of 1 already holds this help. Adding the settled help on top would give
    // 2.
    EXPECT_EQ(User().helps, 1);
    EXPECT_GT(LivesTimeMgr::SecondsLeft(), 14000);
    EXPECT_EQ(UserManager::GetUserConfig().teamName, "Larks");
    // Settled: the next launch asks nothing.
    const size_t asked = Sent("user/info/me");
    SettleCutOffRequests();
    Pass(1);
    EXPECT_EQ(Sent("user/info/me"), asked);
}

/// Right after one file's write in the frame of a reply: the owed record, the profile and the wallet are written one
/// after the other, and a kill can fall in between.
class KilledInAFeedReply : public Feed, public testing::WithParamInterface<const char*> {
protected:
    /// Sends what the tap asks, kills the game once its reply has been written as far as that file, and launches it
    /// again, which settles what the kill cut off.
    void KillAfterTheWrite(const std::string& tap) {
        // After half of the one-second delay the request is out and its reply is not yet in, so
        // the stop set next applies to the writes of the reply and not to those of the tap.
        Run("setting network.delay 1\n" + tap + "\nwait 0.5");
        DataFolder::StopWritingAfter(GetParam());
        Run("wait 1");
        ASSERT_TRUE(DataFolder::HasStoppedWriting()) << GetParam() << " was never written";
        Relaunch(true);
        Run("setting network.delay 0");
        // Below level 23 the team pages send nothing, so the level is set before anything is
        // settled.
        Global().curLevel = 120;
        TeamManager::ContinueNet();
        SettleCutOffRequests();
        Pass(2);
    }
};

class KilledInAHelpsReply : public KilledInAFeedReply {};

TEST_P(KilledInAHelpsReply, PaysTheHelpOnce) {
    AnswerPage(kLives, R"({"id":1,"userId":9,"time":"10:02"})");
    server.AnswerData("lives/1/helps", R"([{"id":8,"livesId":1,"helpUserId":7}])");
    OpenPage(3);
    KillAfterTheWrite("tap helpBtn");
    // An ASSERT that fails in a helper returns from that helper alone; without this check the test
    // would go on with a game that was never killed as intended.
    if (HasFatalFailure()) return;
    // Whichever file was the last one written, the sum has to be 5: 0 would mean that the help was
    // lost, 10 that both the reply and the settling paid it.
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(UserManager::IsHelpUser(1));
    // Settled: the next launch asks nothing, and pays nothing again.
    const size_t asked = Sent("user/info/me");
    SettleCutOffRequests();
    Pass(1);
    EXPECT_EQ(Sent("user/info/me"), asked);
    EXPECT_EQ(Coins(), 5);
}

/// A request for lives changes no wallet.
class KilledInALivesRequestsReply : public KilledInAFeedReply {};

TEST_P(KilledInALivesRequestsReply, StartsTheWait) {
    AnswerPage(kLives, R"({"id":3,"userId":9,"time":"10:01"})");
    server.AnswerData("lives/save", R"({"id":5,"time":"10:02"})");
    OpenPage(3);
    // Changed once the page is open, so that the settling after the relaunch finds the player's
    // own request 5 on the server.
    AnswerPage(kLives, R"({"id":5,"userId":7},{"id":3,"userId":9})");
    KillAfterTheWrite("tap requestBtn");
    if (HasFatalFailure()) return;
    EXPECT_GT(LivesTimeMgr::SecondsLeft(), 14000);
}
// The two suites differ in the wallet's file. A request for lives does not write it, and a file
// that is never written fails the assertion in KillAfterTheWrite.
INSTANTIATE_TEST_SUITE_P(Writes, KilledInAHelpsReply,
                         testing::Values("Owed.save", "UserConfig.save", "GameConfig.save"));
INSTANTIATE_TEST_SUITE_P(Writes, KilledInALivesRequestsReply, testing::Values("Owed.save", "UserConfig.save"));

TEST_F(Feed, GiftsPayOnceEvenWhenTheGameIsKilledAtOnce) {
    AnswerPage(kOrders, R"({"id":1,"createTime":"10:01","remark":"vireo_pass"},
                           {"id":2,"createTime":"10:02","remark":"vireo_pack"})");
    OpenPage(3);
    // No wait follows the second claim, so the kill falls while its reward is still being shown.
    // What the game has after the relaunch must have been saved at the taps.
    Run("tap pack_order_item2/Node/claimBtn\nwait 0.3\nexpect unlimtLiveObj\ntap claimBtn");
    Relaunch(true);
    EXPECT_EQ(Coins(), 50);
    EXPECT_NEAR(static_cast<double>(LifeManager::UnlimitSecondsLeft()), 1800, 2);
    Global().curLevel = 120;
    OpenPage(3);
    Run("expect \"Claimed\"\nexpect no claimBtn");
}

TEST_F(Feed, TheCoinBarStaysUntilTheLastFlightEnds) {
    AnswerPage(kLives, R"({"id":1,"time":"10:02"})");
    AnswerPage(kOrders, R"({"id":1,"createTime":"10:01","remark":"vireo_pass"})");
    OpenPage(3);
    // The bar counts what has landed: still 0 after 0.8 seconds, then 50 while the 5 coins of the
    // help are in the air. The title stays hidden until the second flight brings it to 55.
    Run(R"(tap claimBtn
           wait 0.8
           expect "0"
           tap helpBtn
           wait 0.9
           expect "50"
           expect no titleObj
           until "55"
           until titleObj
           expect no coinBar)");
}

TEST_F(Feed, TheOwnRequestCollectsEachHelpOnceAndIsDeletedWhenFull) {
    AnswerPage(kLives, R"({"id":4,"userId":7,"helpCount":2})");
    const std::string two = R"({"id":1,"livesId":4},{"id":2,"livesId":4})";
    server.AnswerData("lives/4/helps", "[" + two + "]");
    OpenPage(3);
    Poll();
    EXPECT_EQ(UserManager::GetTotalHelpCount(), 2);
    // The count of 2 is the same at the opening and at the poll, so the list of helps is asked for
    // once.
    EXPECT_EQ(Sent("lives/4/helps"), 1u);

    AnswerPage(kLives, R"({"id":4,"userId":7,"helpCount":5})");
    // The longer list repeats helps 1 and 2. They are told apart by id, so the total becomes 5 and
    // not 7, and the full request is then deleted on the server.
    server.AnswerData("lives/4/helps",
                      "[" + two + R"(,{"id":3,"livesId":4},{"id":4,"livesId":4},{"id":5,"livesId":4}])");
    Poll();
    EXPECT_EQ(UserManager::GetTotalHelpCount(), 5);
    EXPECT_EQ(Sent("lives/delete/4"), 1u);
    EXPECT_EQ(Rows(), "");
}

TEST_F(Feed, AskingNeedsFourHoursAndFewerThanTenWaitingLives) {
    UserConfig& profile = UserManager::GetUserConfig();
    // Three of the four hours have passed, which leaves 60:00. Moving the clock by 3596 seconds
    // brings the end within a few seconds' wait.
    profile.requestLivesTime = DateTime::Now().AddHours(-3);
    // Ten waiting lives are the second bar to asking. It is met when the wait is over, so neither
    // tap sends a request.
    profile.helpInfoList.resize(10);
    OpenPage(3);
    Run(R"(expect "60:00"
           tap requestBtn
           until "You have to wait to request lives again."
           clock +3596s
           until "00:01"
           until no livesTimeMgr
           tap requestBtn
           until "You have 10 or more free lives!")");
    EXPECT_EQ(Sent("lives/save"), 0u);
}

TEST_F(Feed, APlayerWhoseTeamIsGoneOrWhoWasKickedGetsTheTabsBack) {
    OpenPage(3, 1);
    ExpectError("Unreadable reply");
    // A reply without a team id is a failure and not a dismissal, so the player stays in team 3.
    // The next one says teamId 0 outright and does remove the player.
    server.Answer("user/info/me", "{}");
    Poll();
    EXPECT_EQ(User().teamId, 3);
    server.AnswerData("user/info/me", R"({"id":7,"teamId":0})");
    Poll();
    Run("expect CreatePanel\nexpect no Myteam\nexpect userInfo.teamId 0\nexpect userInfo.isLeader 1");

    page->Destroy();
    // No answer is set up for a team 99, which stands for a team that is gone: both the id and the
    // leadership are cleared.
    OpenPage(99, 1);
    Run("expect JoinPanel\nexpect no Myteam\nexpect userInfo.teamId 0\nexpect userInfo.isLeader 0");
}

TEST_F(Feed, JoinRowsNameThePlayer) {
    const Ref<JoinItem> row = Instantiate<JoinItem>("team/chat/joinItem", Global().UIRoot);
    row->InitJoin("Ada");
    Run("until \"Ada joined the team.\"");
    row->InitLeave("Ada");
    Run("until \"Ada left the team.\"");
}

class ReceivedLives : public TeamTest {
protected:
    ReceivedLives() {
        // Saved with the profile, since a test that relaunches has to find the helps that were not
        // yet taken.
        UserManager::GetUserConfig().helpInfoList = {{.id = 1}, {.id = 2}, {.id = 3}};
        UserManager::SaveData();
    }
    static int& Lives() { return SaveManager::GetWalletData().energy; }
    static constexpr const char* kOpen = "open team/FreeLives\nwait 0.25\n";
    // These points hit the popup's first and second rows, so they depend on its layout.
    static constexpr const char* kTapFirst = "tap 544,508\n";
    static constexpr const char* kTapSecond = "tap 544,628\n";
};

TEST_F(ReceivedLives, HeartsInFlightCountTowardsFullLives) {
    // One life is missing. The first heart fills it while still in flight, so the second tap is
    // refused and two of the three helps remain.
    Lives() = 4;
    Run(std::string(kOpen) + kTapFirst + kTapSecond + "until \"Your lives are full.\"\nwait 2");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(UserManager::GetTotalHelpCount(), 2);
}

TEST_F(ReceivedLives, AHelpPaysOnceThoughThePopupIsReopenedDuringItsFlight) {
    Lives() = 0;
    // The popup opened again no longer lists the help whose heart is in the air, so its first row is the next help.
    Run(std::string(kOpen) + kTapFirst + "tap closeBtn\nwait 0.25\n" + kOpen + kTapFirst + "wait 2\nexpect \"1\"");
    EXPECT_EQ(Lives(), 2);
    // The first tap takes the last help and the second finds the list empty. Three helps have then
    // given three lives, which the relaunch confirms.
    Run(std::string(kTapFirst) + kTapFirst + "until \"No lives are waiting.*\"");
    Relaunch(true);
    EXPECT_EQ(Lives(), 3);
}

TEST_F(ReceivedLives, ALifeIsTakenInTheFrameOfTheTapAndKeptByAKillDuringItsFlight) {
    Lives() = 2;
    Run(std::string(kOpen) + kTapFirst);
    // Checked without a wait: the life is added and the help removed at the tap, and the heart's
    // flight only shows it.
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(UserManager::GetTotalHelpCount(), 2);
    Relaunch(true);
    EXPECT_EQ(Lives(), 3);
}

}  // namespace
}  // namespace vireo
