/*
 * Plays the two weekly races through the real screens: a dinghy race from Monday to Thursday,
 * whose streak a loss restarts, and a sky race from Friday to Sunday, which a loss leaves alone.
 * Join() starts one and gives the rivals fixed paces, so a clock jump decides how many levels fall
 * due for each. The player's progress is the current level less startLevel, and the tests grant
 * wins by lowering that start. tempLevel keeps the level last shown, from which the screen moves
 * the racer on, so several tests set it by hand before they open the race.
 */
#include "RivalsTest.h"
#include "core/lives/LifeManager.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/Scene.h"
#include "races/Rivals.h"
#include "races/duel/BoxingDuelManager.h"
#include "races/race/RaceEntry.h"
#include "races/race/RacePanel.h"
#include "races/race/SkyRaceManager.h"
#include "team/TeamLogo.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

class RaceTest : public RivalsTest {
protected:
    /// From here on the map opens its popups after the fly-ins, so that a finish shows at once.
    static constexpr int kLevel = 41;
    // A million seconds are about eleven and a half days, longer than either race period, so a
    // rival with this pace has no level fall due.
    static constexpr int kNever = 1'000'000;

    static SkyRaceData& Race() { return SkyRaceManager::GetSkyRaceData(); }
    static List<int> RivalProgress() {
        List<int> progress;
        for (const SkyRaceUserInfo& rival : Race().userLists) progress.push_back(rival.Progress());
        return progress;
    }

    /// Joins the period's first race, with rivals that need so many seconds for a level.
    void Join(std::string_view date, const List<int>& paces = {kNever, kNever, kNever, kNever}) {
        Begin(kLevel, date);
        Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 3\ndismiss");
        // Overwrites the paces that the start gave the rivals; the save after it lets a relaunch
        // keep them. The list may be shorter than the rivals' list but not longer.
        for (int i = 0; i < paces.Count(); ++i) Race().userLists[i].sepTime = paces[i];
        SkyRaceManager::SaveData();
    }

    // Progress counts from startLevel: with the player at level 41, 14 wins move the start to 27.
    // Calls add up, and the change is not saved here.
    static void CreditWins(int wins) { Race().startLevel -= wins; }
};

TEST_F(RaceTest, OpensFromLevel27To5000) {
    Begin(26, kWednesday);
    Run("expect no RaceBtn\nquit\nset walletData.curLevel 27\nlaunch\ndismiss\nexpect RaceBtn");
    Run("quit\nset SkyRaceData.isOpen true\nset walletData.curLevel 5001\nlaunch\ndismiss\nexpect no RaceBtn");
    EXPECT_FALSE(Race().isOpen);
}

TEST_F(RaceTest, TheFirstStartGivesLivesOnceEvenIfTheAppDiesDuringIt) {
    Begin(kLevel, kWednesday);
    Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 0.8");
    EXPECT_THROW(Run("tap RaceBtn"), std::exception);
    KillAndRelaunch();
    EXPECT_NEAR(LifeManager::UnlimitSecondsLeft(), 1800, 60);
    Run("tap RaceBtn\nwait 0.5\nexpect \"Beat 3 consecutive levels*\"");
}

TEST_F(RaceTest, AStartScreenUnderTheStartPopupCannotJoinAgain) {
    Begin(kLevel, kWednesday);
    Run("tap \"Level 41\"\nwait 0.5");
    SkyRaceManager::OfferNextRace();
    Run("wait 0.5\ntap \"Start\"\nwait 3\ntap DinghyRace/panelObj/closeBtn\nwait 0.5\nexpect no \"Join\"");
}

TEST_F(RaceTest, ALossRestartsTheStreakAndThreeWinsInARowArePaidOnce) {
    Join(kWednesday);
    Win();
    Run("dismiss\ntap RaceBtn\nwait 2\ndismiss");
    Lose();
    // One level was won and shown, so the loss moves the start from 41 to 42, the player's level.
    // tempLevel moves along to 43, which keeps the shown progress at 1 and lets the screen play
    // the drop to 0.
    EXPECT_EQ(Race().startLevel, kLevel + 1);
    EXPECT_EQ(Race().tempLevel - Race().startLevel, 1);
    EXPECT_TRUE(Race().isFail);
    for (int i = 0; i < 3; ++i) {
        Run("dismiss");
        Win();
    }
    AwaitPopup("DinghyRace");
    Run("until tappable \"Claim\"\nwait 0.5");
    const int coins = Coins();
    Run("tap \"Claim\"\nwait 0.05");
    KillAndRelaunch();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Race().rewardCount, 1);

    const int64_t lives = LifeManager::UnlimitSecondsLeft();
    Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 0.5\nexpect StartLayer\nexpect \"0/5\"");
    EXPECT_LE(LifeManager::UnlimitSecondsLeft(), lives);
}

TEST_F(RaceTest, DinghyRacesGrowLongerAndRicherThroughTheWeek) {
    Join(kWednesday);
    // Each win raises rewardCount, which picks the next race: 3 levels for 100 coins, then 5 for
    // 200, then 7 for 400, where it stays.
    for (const auto& [levels, prize] : {std::pair{3, 100}, {5, 200}, {7, 400}, {7, 400}}) {
        EXPECT_EQ(Race().EndCount, levels);
        CreditWins(levels);
        // A rival that finishes too does not take the prize.
        Race().userLists[0].level += levels;
        const int coins = Coins();
        // Closing the finished race pays the prize too, without a tap on Claim.
        Run("tap RaceBtn\nwait 2.5\ntap DinghyRace/panelObj/closeBtn");
        TakeReward();
        EXPECT_EQ(Coins(), coins + prize);
        Run("tap \"Start\"\nwait 0.5\ntap StartLayer/bg/top/closeBtn\nwait 0.5");
    }
}

/// The queue's walk only looks at the race to choose the start popup: the record changes with the start alone.
TEST_F(RaceTest, TheStartPopupShowsTheNextRacesLengthAndStoresNothing) {
    Begin(kLevel, kWednesday);
    // Two wins choose the 7-level race, so the popup must work the length out from this count and
    // not from the stored EndCount.
    Race().rewardCount = 2;
    Step();
    const SkyRaceData before = Race();
    UIPopManager::AddPopListFirst(PopLayerName::SkyRace);
    Global().popLayerNum = 0;
    Trigger(Event::UiPopEvent, PopUIData::Condistion::game_back);
    Run("wait 0.5\nexpect \"Be the first to win 7 levels in a row!\"");
    EXPECT_EQ(Race().EndCount, before.EndCount);
    Run("tap \"Start\"\nwait 3\ndismiss");
    EXPECT_EQ(Race().EndCount, 7);
}

TEST_F(RaceTest, ARivalsStreakEndsTheDinghyRaceWhenTheAppRegainsFocus) {
    Join(kWednesday, {100, kNever, kNever, 1});
    Run("focus off\nclock +100s\nfocus on\nclock +100s\nfocus off\nfocus on\nwait 1\nexpect no DinghyRace");
    // The first level of every look is won; the fourth rival never moves.
    EXPECT_EQ(RivalProgress(), (List<int>{2, 0, 0, 0}));
    Global().popLayerNum = 0;
    DropOtherPopups();
    // The third look gives the first rival its third level, which meets the 3 of this race and
    // ends it. The player's rewardCount stays 0, so the next race is as short as this one.
    Run("focus off\nclock +100s\nfocus on");
    AwaitPopup("DinghyRace");
    Run("until \"Dinghy Race has ended!\"\nexpect no \"Claim\"\ntap closeBtn\nwait 0.5\nexpect DinghyRaceStartLayer");
    EXPECT_FALSE(Race().isOpen);
    EXPECT_EQ(Race().rewardCount, 0);
}

TEST_F(RaceTest, DinghyRivalsWin44InAHundredLevelsOfAStreak) {
    Join(kWednesday, {100, kNever, kNever, kNever});
    // Two levels fall due in 200 seconds. The first is certain, the second is won 44 times in a
    // hundred, and a failure puts the rival back to 0.
    Run("clock +200s");
    const SkyRaceUserInfo fresh = Race().userLists[0];
    int unbroken = 0;
    for (int i = 0; i < 2000; ++i) {
        SkyRaceUserInfo& rival = Race().userLists[0] = fresh;
        SkyRaceManager::UpdateRivals();
        ASSERT_EQ(rival.Progress(), rival.isFail ? 0 : 2);
        unbroken += !rival.isFail;
    }
    // 2000 rounds at 0.44 give 880 on average with a standard deviation of about 22, so 70 allows
    // a little over three of them and chance alone rarely fails the test.
    EXPECT_NEAR(unbroken, 880, 70);
}

TEST_F(RaceTest, SkyRivalsClimbWithTheClockAndNeverGoBack) {
    Join(kFriday, {90, 200, 799, kNever});
    Run("clock +1350s");
    Relaunch();
    // Only whole levels count: 1350 seconds are 15 times 90, 6.75 times 200 and 1.69 times 799,
    // which gives 15, 6 and 1.
    EXPECT_EQ(RivalProgress(), (List<int>{15, 6, 1, 0}));
    Run("clock \"2026-03-06 09:00:00\"");
    SkyRaceManager::UpdateRivals();
    EXPECT_EQ(RivalProgress(), (List<int>{15, 6, 1, 0}));

    // A join time that is no date gives no elapsed time, so nine more hours must leave the rivals
    // where they are.
    Race().joinRaceTime = "Friday morning";
    Run("clock +9h\ntap RaceBtn\nwait 0.5");
    EXPECT_EQ(RivalProgress(), (List<int>{15, 6, 1, 0}));
}

TEST_F(RaceTest, TheSkyRaceOutlastsALossAndPaysByPlace) {
    Join(kFriday, {90, 90, kNever, kNever});
    // The 14 wins outlive the loss, so one more win reaches 15. By then the half hour has been
    // enough for 20 levels at 90 seconds each, so two rivals are home and third place is left.
    CreditWins(14);
    Lose();
    Run("dismiss\nclock +30m");
    Win();
    AwaitPopup("SkyRace");
    const int coins = Coins();
    Run("until \"*You finished third!*\"\nuntil tappable \"Claim\"\ntap \"Claim\"");
    TakeReward();
    Run("expect SkyRaceStartLayer");
    Relaunch();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(Race().isOpen);
}

TEST_F(RaceTest, FourthPlacePaysNothingAndLeavesThePopupQueueMoving) {
    Join(kFriday, {90, 90, 90, kNever});
    CreditWins(14);
    // Set between the two credits, the shown level is 27 while the start then drops to 26, so the
    // screen last showed 1 win and now finds 15.
    Race().tempLevel = Race().startLevel;
    CreditWins(1);
    const int coins = Coins();
    Run("clock +30m\ntap RaceBtn\nwait 3\nexpect \"Sky Race has ended!*You finished fourth.\"\nexpect no \"Claim\"");
    const Ref<Object> waiting = Instantiate("UI/skyrace/SkyRaceStartLayer", Global().UIRoot);
    Run("wait 0.1\nexpect no SkyRaceStartLayer\ntap closeBtn\nwait 0.5\nexpect SkyRaceStartLayer");
    EXPECT_EQ(Coins(), coins);
}

TEST_F(RaceTest, TheSkyRacesEndSaysThePlayersResultAndWhatComesNext) {
    const struct {
        // rivalsHome counts the rivals that finish ahead of the player. With 0 wins the player
        // ties with the idle rival at 0 and is placed behind it, fifth.
        int rivalsHome, wins;
        bool pastTheLastLevel;
        const char* says;
    } ends[] = {
        {3, 0, false, "Sky Race has ended!*You placed fifth."},
        {3, 15, false, "Sky Race has ended!*You finished fourth."},
        {0, 15, false, "Congratulations! You finished first! You can start a new Sky Race!"},
        {1, 15, true, "Congratulations! You finished second!"},
    };
    int hour = 10;
    for (const auto& end : ends) {
        SCOPED_TRACE(end.says);
        // Each race later than the one before, as the rivals never go back.
        Join(fmt::format("2026-03-06 {}:00:00", hour++), {90, 90, 90, kNever});
        for (int i = end.rivalsHome; i < kRacePrizes; ++i) Race().userLists[i].sepTime = kNever;
        // The screen flies the player in, and so first brings the rivals up to date.
        CreditWins(end.wins);
        Race().tempLevel = Race().startLevel;
        if (end.pastTheLastLevel) Global().curLevel = GameConfig::MaxLevel + 1;
        Run("clock +30m\ntap RaceBtn\nwait 3");
        Run(fmt::format("expect \"{}\"", end.says));
        const bool isLost = end.rivalsHome == kRacePrizes;
        if (isLost) {
            Run("expect no \"Tap a medal*\"\nexpect no claimBtn\ntap \"Continue\"\nwait 0.5\nexpect no SkyRace");
        } else {
            Run("expect \"Tap a medal*\"\nexpect no \"Continue\"\ntap claimBtn");
            TakeReward();
        }
        Global().curLevel = kLevel;
        Run("quit");
    }
}

TEST_F(RaceTest, AfterItsEndEveryRacerWaitsAtTheLineItReachedUnderAHeaderThatSaysSo) {
    Join(kFriday, {90, 90, 90, kNever});
    CreditWins(14);
    Race().tempLevel = Race().startLevel;
    CreditWins(1);
    Run("clock +30m\ntap RaceBtn\nwait 3");
    EXPECT_FALSE(Race().isOpen);
    const Ref<Object> panel = Scene::Find("Canvas/UIRoot/SkyRace(Clone)/panelObj");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Find("timer")->GetComponentInChildren<Text>()->text, "Ended");

    // Three rivals and the player are home, one rival never set off.
    const Ref<Object> lanes = panel->Find("lanes");
    List<float> balloons;
    for (int i = 0; i < lanes->ChildCount(); ++i) {
        const Ref<Object> balloon = lanes->Child(i)->Find("ballenObj");
        if (!balloon) continue;
        EXPECT_TRUE(balloon->IsActive()) << i;
        balloons.push_back(balloon->LocalPosition().x);
    }
    ASSERT_EQ(balloons.Count(), 5);
    // Sorting makes the check independent of the lane order: the idle rival comes first, well
    // behind, and the four finishers share one position.
    std::ranges::sort(balloons);
    EXPECT_LT(balloons[0] + 200, balloons[1]);
    for (int i = 2; i < balloons.Count(); ++i) EXPECT_EQ(balloons[i], balloons[1]);
}

TEST_F(RaceTest, ARivalPastTheFinishReadsAsFinished) {
    Join(kFriday);
    // One was already home when the screen last showed it, the other lands now; both won levels after their finish.
    SkyRaceUserInfo &shown = Race().userLists[0], &landing = Race().userLists[1];
    shown.level = shown.tempLevel = shown.startLevel + 26;
    landing.level = landing.startLevel + 46;
    landing.tempLevel = landing.startLevel + 3;
    SkyRaceManager::SaveData();
    const std::string screen = Ask("tap RaceBtn\nwait 3\nui");
    for (const char* count : {R"(text "26")", R"(text "46")", R"(text "3")"})
        EXPECT_EQ(screen.find(count), std::string::npos) << count;
    int finished = 0;
    for (size_t at = 0; (at = screen.find(R"(text "Finished")", at)) != std::string::npos; ++at) ++finished;
    EXPECT_EQ(finished, 2) << screen;
}

TEST_F(RaceTest, ThePanelJoinsARaceAndAClaimThroughItLeavesNoHiddenScreen) {
    Begin(kLevel, kFriday);
    Run("tap \"Level 41\"\nwait 0.5\ntap \"Join\"\nwait 3\nexpect SkyRace\nexpect no StartLayer\ndismiss");
    UIManager::OpenFirst("UI/layer/StartLayer");
    Run("wait 0.5\ntap rankPanel\nwait 0.5\nexpect no StartLayer\ntap closeBtn\nwait 0.5\nexpect StartLayer");
    CreditWins(15);
    Run("tap rankPanel\nuntil tappable \"Claim\"\ntap \"Claim\"");
    TakeReward();
    Run("dismiss");
    // A script's "expect no" also passes for a screen that is merely hidden, so a leftover is
    // looked for in the screen list and the object tree.
    EXPECT_EQ(UIManager::GetListCount(), 0);
    EXPECT_FALSE(Global().UIRoot->Find("StartLayer(Clone)"));
}

TEST_F(RaceTest, ThePanelOffersTheNextRaceOnceItsOwnHasEnded) {
    Join(kFriday, {90, 90, 90, 90});
    Run("clock +30m\ntap \"Level 41\"\nwait 0.5\nexpect \"15/15\"");
    EXPECT_TRUE(UIPopManager::Queued().Contains(PopLayerName::SkyRace2));
    Run("tap rankPanel\nwait 3\ntap closeBtn\nwait 0.5\ntap SkyRaceStartLayer/bg/closeBtn\nwait 0.5");
    Run("expect no rankPanel");
    // The panel's own tap, as its template binds it, finds no race to show.
    Scene::Root()->GetComponentInChildren<RacePanel>()->OnJumpSkyRace();
    Run("wait 0.5\nexpect no SkyRace\nexpect StartLayer\ntap \"Join\"\nwait 0.5\nexpect \"0/15\"");
}

TEST_F(RaceTest, ARaceLastsAsLongAsItsPeriod) {
    Join(kWednesday);
    // A race ends at midnight when its period does: Wednesday's dinghy race still runs on Thursday
    // at 22:30 and is gone ten seconds into Friday. The last row goes from one dinghy period to
    // the next, where the type alone would not tell that the race is old.
    const struct {
        const char* date;
        RaceType type;
        bool survives;
        const char* countdown;
    } kDays[] = {
        {"2026-03-05 22:30:00", kDinghyRace, true, "1h 29m"},  {"2026-03-06 00:00:10", kSkyRace, false, "2d 23h"},
        {"2026-03-08 20:00:00", kSkyRace, true, "3h 59m"},     {"2026-03-09 09:30:00", kDinghyRace, false, "3d 14h"},
        {"2026-03-16 09:30:00", kDinghyRace, false, "3d 14h"},
    };
    for (const auto& day : kDays) {
        SCOPED_TRACE(day.date);
        if (!Race().isOpen) Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 3");
        // A rival's finish would close the race too, so no rival may get home during a jump.
        for (SkyRaceUserInfo& rival : Race().userLists) rival.sepTime = kNever;
        Race().rewardCount = 2;
        SkyRaceManager::SaveData();
        Run(fmt::format("quit\nclock \"{}\"\nlaunch\ndismiss", day.date));
        EXPECT_EQ(Race().raceType, day.type);
        EXPECT_EQ(Race().isOpen, day.survives);
        // The count falls back to 0 when a new dinghy period begins, and carries over from that
        // period into the sky race.
        EXPECT_EQ(Race().rewardCount, day.type == kDinghyRace && !day.survives ? 0 : 2);
        EXPECT_EQ(Scene::Root()->GetComponentInChildren<RaceButton>()->GetComponentInChildren<Text>()->text,
                  day.countdown);
    }
}

TEST_F(RaceTest, DamagedSavesAreSetAsideAndTheEventsStartAfresh) {
    Begin(70, kFriday);
    Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 3\ndismiss\ntap BoxingBtn\nwait 0.5\ntap \"Start\"");
    TakeReward();
    const List<std::string> paths{DataFolder::Path("SkyRaceConfig.save"), DataFolder::Path("BoxingDuelConfig.save")};
    Run("quit");
    // With the app closed, each save is cut to half its length. The launch has to set it aside
    // under a .damaged name and come up with no race and no duel.
    for (const std::string& path : paths) {
        ExpectError(path.substr(path.rfind('/') + 1));
        const std::string whole = Files::Read(path);
        Files::Write(path, whole.substr(0, whole.size() / 2));
    }
    Run("launch\ndismiss");
    for (const std::string& path : paths) EXPECT_TRUE(Files::Exists(path + ".damaged")) << path;
    EXPECT_FALSE(Race().isOpen);
    EXPECT_FALSE(BoxingDuelManager::IsRunning());
    Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 3\nexpect SkyRace\ndismiss\ntap BoxingBtn\nwait 0.5\nexpect "
        "\"Start\"");
    Relaunch();
    EXPECT_TRUE(Race().isOpen);
}

TEST_F(RaceTest, APlayerWhoseIdIsARivalsKeepsALaneApart) {
    Join(kWednesday, {100, kNever, kNever, kNever});
    // With the same id on both, a lookup by id could mix up their progress: the rival has 1 level,
    // the player 2. The label positions show name and count together in the player's own lane.
    UserManager::GetUserInfo().id = Race().userLists[0].id;
    UserManager::GetUserInfo().name = "Ada";
    CreditWins(2);
    Run("clock +100s");
    const std::string shown = Ask("tap RaceBtn\nwait 3\nui");
    // The lanes stand left to right in the record's order, the player's last.
    for (const char* label : {R"(text "1" at 102,)", R"(text "Ada" at 618,)", R"(text "2" at 618,)"})
        EXPECT_NE(shown.find(label), std::string::npos) << label;
    EXPECT_EQ(Race().userLists[0].tempLevel - Race().userLists[0].startLevel, 1);
    EXPECT_EQ(Race().tempLevel - Race().startLevel, 2);
}

TEST_F(RaceTest, RivalsWearEveryTeamLogoButTheLast) {
    Begin(kLevel, kWednesday);
    const List<std::string> logos = TeamLogo::Names();
    ASSERT_GE(logos.Count(), 2);
    std::set<std::string> worn;
    const RivalPool pool;
    // At even odds, 40 draws per logo leave the chance of missing a given one below e to the minus
    // 40.
    for (int i = 0; i < 40 * logos.Count(); ++i) worn.insert(pool.DrawLogo());
    EXPECT_EQ(worn, std::set<std::string>(logos.begin(), logos.end() - 1));
}

TEST_F(RaceTest, PlayersFromTheServerCanTakeTheRivalsPlaces) {
    Begin(kLevel, kWednesday);
    // A refused reply shows the error and starts no race. A good one starts it at once, with
    // "User" for a player without a name and a rival's start taken from its own level.
    SkyRaceManager::GetSkyRaceListAction(R"({"msg": "busy"})");
    Run("until \"Network request failed.*\"\ndismiss");
    EXPECT_FALSE(Race().isOpen);
    SkyRaceManager::GetSkyRaceListAction(R"({"msg": "success", "data": [{"id": 7, "name": "Wren", "level": 40},
        {"id": 8, "level": 41}, {"id": 9, "level": 42}, {"id": 10, "level": 43}]})");
    Run("until \"Wren\"\nexpect \"User\"");
    EXPECT_EQ(SkyRaceManager::GetSkyRaceUserInfo(9)->startLevel, 42);
}

}  // namespace
}  // namespace vireo
