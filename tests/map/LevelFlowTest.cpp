/*
 * Plays the way from the map through the start screen into a level and back, mostly by scripts of
 * taps and waits given to Run, and checks what the screens show and the saves hold. Several tests
 * cut that way short: a kill leaves only what has already reached the disk, while a quit lets the
 * game end in order. What is paid is therefore saved at once and shown later, when it has flown
 * in. Tests put levels and save values in place before the launch that is to find them.
 */
#include "board/GameControl.h"
#include "board/MapManager.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Unshown.h"
#include "drive/Dismiss.h"
#include "drive/Targets.h"
#include "engine/io/DataFolder.h"
#include "events/album/PasterManager.h"
#include "events/album/PasterReward.h"
#include "events/pass/SeasonPass.h"
#include "map/MapTest.h"
#include "map/level/FuhuoLayer.h"
#include "map/level/LoadingLayer.h"
#include "map/level/LoseLayer.h"
#include "map/level/OutGameVideo.h"
#include "map/popups/Rating.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {

using LevelFlow = MapTest;

/// The count on the map's lives bar.
std::string LivesShown() {
    // Reads the text and not the saved energy, because the two differ while lives fly in: the save
    // has them first.
    return RequireComponent<Text>(FindShown({"topPanel/lifeBar/icon/lifeTxt"}).at(0))->text;
}

// One player from the first launch to level 21. Each win raises the level by one, and the checks
// before Play compare the start screen and the stock of every booster with the level at which it
// unlocks.
TEST_F(LevelFlow, ANewPlayerUnlocksEveryBoosterAndIsAskedToRate) {
    for (int level = 1; level <= 20; ++level) ServeEasyLevel(level);
    // The first launch leads straight into level 1, so there is no start button, and the win
    // follows without a tap on Play.
    Run("launch\nexpect no startBtn");
    WinAndReturn();
    for (int level = 2; level <= 20; ++level) {
        SCOPED_TRACE(level);
        if (level == 9) Run("until \"New Booster!\"");
        Run(fmt::format("dismiss\ntap \"Level {}\"\nwait 1", level));
        if (level == 7)
            Run("expect \"You can select these*\"\ntap tool2\nwait 0.1\nexpect no \"You can select these*\"");
        EXPECT_EQ(Wallet().tool_bring_1.isUnLock, level >= 7);
        // Below level 7 the start screen's title names another level than the slots' lock.
        Run(level < 7 ? "expect \"Level 7\"" : "expect no lockLevel");
        // Each of these boosters arrives as a stock of three at its own level, and none is used on
        // the way, so the count stays at 3 up to level 20.
        EXPECT_EQ(Wallet().tool_game_1.num, level >= 9 ? 3 : 0);
        EXPECT_EQ(Wallet().tool_game_2.num, level >= 15 ? 3 : 0);
        EXPECT_EQ(Wallet().tool_game_3.num, level >= 18 ? 3 : 0);
        EXPECT_EQ(Wallet().tool_game_4.num, level >= 20 ? 3 : 0);
        // Undoes the choice made for the hint above, so that Play takes no booster along and the
        // stock is still 3 after the last win.
        if (level == 7) Run("tap tool2");
        Run("tap \"Play\"\nuntil scene GameScene");
        WinAndReturn();
    }
    EXPECT_EQ(Wallet().tool_bring_2.num, 3);
    // The piggy bank, when the level's coins have passed its price, comes before the prompt.
    CloseWhatCovers("UI/layer/RateLayer");
    // The twentieth win leads to level 21, one of the levels that IsRatingLevel accepts.
    Run("until \"Rate Us\"");
}

TEST_F(LevelFlow, ADoubleTapOnPlaySpendsOneLife) {
    Launch(5);
    Run("tap startBtn\nwait 0.5");
    // The position is taken once, before the first tap, so that both taps land on the same spot
    // whatever the first one does to the screen.
    const Vec2 play = Screen::FromWorld(Global().UIRoot->Find("StartLayer(Clone)/bg/buttons/plain")->WorldPosition());
    driver.Tap(play);
    driver.Tap(play);
    Run("until scene GameScene");
    // Five lives less one. A second tap that also counted would leave 3.
    EXPECT_EQ(Wallet().energy, 4);
}

TEST_F(LevelFlow, TheStartScreensGiftOfBoostersIsKeptByAKillAsItOpens) {
    Launch(7);
    // The kill comes 0.05 seconds after the tap. The flag and the boosters must be on disk
    // together: a flag alone would mark as given a gift that the player never got.
    Run("tap startBtn\nwait 0.05\nkill\nexpect pref.guide_lv_7 1\nexpect walletData.tool_bring_1.num 3");
}

TEST_F(LevelFlow, TheVideoPlayNeedsALifeAndBringsAFreeBooster) {
    Run("set walletData.energy 0");
    Launch(14);
    // With no life left, Play+ leads to MoreLives first, where a video brings one life. The second
    // Play+ spends it and goes on to the level with its free booster.
    Run("wait 5\ntap startBtn\nwait 0.5\ntap \"Play+\"\nwait 0.5\ntap \"Free\"\nuntil no MoreLives\ndismiss");
    EXPECT_EQ(Wallet().energy, 1);
    Run("wait 5\ntap startBtn\nwait 0.5\ntap \"Play+\"\nuntil LoadingLayer");
    EXPECT_EQ(Wallet().energy, 0);
    EXPECT_TRUE(Global().freeBoosts);
}

TEST_F(LevelFlow, TheVideoPlaysLifeAndCountAreOnDiskByTheEndOfTheFrameTheVideoEnds) {
    Launch(14);
    // Killed as soon as the loading screen is up, so whatever the video's end had put off saving
    // would be missing: the life would be back at 5 or the count still at 0.
    Run("wait 5\ntap startBtn\nwait 0.5\ntap \"Play+\"\nuntil LoadingLayer\nkill\nlaunch");
    EXPECT_EQ(Wallet().energy, 4);
    Run("expect singleData.video_all_accumulate_num 1");
}

TEST_F(LevelFlow, ABoosterTakenIntoALevelIsSpentWithItsLife) {
    Run("set walletData.tool_bring_2.num 2");
    Launch(45);
    // Killed as the level opens, long before the board places the booster.
    Run("tap startBtn\nwait 0.5\ntap tool2\ntap \"Play\"\nuntil scene GameScene\nwait 1\nkill\nlaunch");
    EXPECT_EQ(Wallet().energy, 4);
    EXPECT_EQ(Wallet().tool_bring_2.num, 1);
    // Left alone, the board places it and spends nothing more.
    Run("dismiss\ntap startBtn\nwait 0.5\ntap tool2");
    // Read after the choice, because it is Play that spends the booster. The level then has to
    // take away exactly one, and not a second one when the board places it.
    const int stock = Wallet().tool_bring_2.num;
    Run("tap \"Play\"\nuntil scene GameScene\nwait 6\nsettle");
    EXPECT_EQ(Wallet().tool_bring_2.num, stock - 1);
    // The choice is used up with the booster; left standing, it would carry over into a later
    // level.
    EXPECT_FALSE(Global().bringBoosts[1]);
}

TEST_F(LevelFlow, ABoosterChosenForABoostersLessonStaysInStock) {
    // The lessons of the hammer and the glove place no pre-level booster, so none is taken at Play.
    for (const int level : {8, 14}) {
        SCOPED_TRACE(level);
        Run("set walletData.tool_bring_2.num 2");
        Launch(level);
        Run("tap startBtn\nwait 0.5\ntap tool2\ntap \"Play\"\nuntil scene GameScene\nwait 6");
        EXPECT_EQ(Wallet().tool_bring_2.num, 2);
        // The first check reads the running game, the one after this kill what the disk holds.
        Run("kill\nlaunch");
        EXPECT_EQ(Wallet().tool_bring_2.num, 2);
        Run("quit");
    }
}

TEST_F(LevelFlow, AVideoReviveIsCountedOnDiskByTheEndOfTheFrameTheVideoEnds) {
    // The single move does not meet the crate goal, so the swap below ends in the offer to
    // continue.
    Run(R"(level 17 "moves 1;goals crate;r r b y;g b r g;y g y b;b y p p;# # # #;# 3 # #")");
    Launch(17);
    TapPlay();
    Run("wait 3\nsettle\nswap 2,5 2,4\nuntil \"Continue?\"\nwait 1\ntap \"+3 Moves\"\nuntil no "
        "FuhuoLayer\nkill\nlaunch");
    Run("expect singleData.video_fuhuo_accumulate_num 1\nexpect singleData.video_all_accumulate_num 1");
}

// The player leaves through the settings and confirms twice, and the kill follows the last tap
// without a wait. The streak of 2 must then be 0 and the failure counted once.
TEST_F(LevelFlow, AGiveUpIsBookedWithItsStreakAndFailureInTheFrameOfTheQuit) {
    Run(R"(level 17 "moves 5;goals crate;r r b y;g b r g;y g y b;b y p p;# # # #;# 3 # #")");
    Run("set singleData.winCount 2");
    Launch(17);
    TapPlay();
    Run("wait 1\nsettle\ntap settingBtn\nwait 0.6\ntap quitBtn\nwait 0.5\ntap \"Quit\"\nuntil \"*Tovira*\"\ntap "
        "\"Quit\"");
    Run("kill\nlaunch");
    Run("expect singleData.winCount 0\nexpect gameProgress.levelFailCount 1");
}

TEST_F(LevelFlow, ALevelLeftByAKillBooksNoLossUntilThePlayerGivesItUp) {
    // Only the player's own end of the level books its loss: a kill on the board, in the revive offer or in its video
    // leaves the streak and the failure count as they were, for the life that Play spent.
    Run(R"(level 17 "moves 1;goals crate;r r b y;g b r g;y g y b;b y p p;# # # #;# 3 # #")");
    Run("set singleData.winCount 2");
    // Uses up the level's only move and stops at the revive offer. The third case starts with the
    // same steps and goes on into the video.
    const std::string_view outOfMoves = "swap 2,5 2,4\nuntil \"Continue?\"\nwait 1";
    const std::pair<const char*, std::string> cases[] = {
        {"on the board", ""},
        {"in the revive offer", std::string(outOfMoves)},
        {"in its video", fmt::format("{}\ntap \"+3 Moves\"\nwait 1\nexpect VideoAd", outOfMoves)},
    };
    for (const auto& [where, steps] : cases) {
        SCOPED_TRACE(where);
        Launch(17);
        // Read anew in each round, since the rounds share one save and the one before has already
        // spent a life.
        const int lives = Wallet().energy;
        TapPlay();
        Run("wait 1\nsettle");
        if (!steps.empty()) Run(steps);
        Run("kill\nlaunch");
        EXPECT_EQ(Wallet().energy, lives - 1);
        Run("expect singleData.winCount 2\nexpect gameProgress.levelFailCount 0\nexpect LevelRecordData.playCount 0");
        Run("quit");
    }
}

TEST_F(LevelFlow, TheStreakIsStoredBeforeContinueIsAccepted) {
    ServeEasyLevel(33);
    // Continue is tapped twice, and 0.4 seconds after the first tap the level's scene is still
    // there. However often it is tapped, the win counts once and takes the streak from 1 to 2.
    Run("set singleData.winCount 1\nset walletData.removeAds true\nenter 33\nswap 2,3 2,2\nuntil WinLayer\nwait 2\ntap "
        "\"Continue\"\nwait 0.4");
    EXPECT_EQ(Scene::Name(), "GameScene");
    Run("tap \"Continue\"\nuntil scene MainScene");
    EXPECT_EQ(Single().winCount, 2);
}

TEST_F(LevelFlow, TheVideoPaysTheLevelsCoinsOnceMore) {
    ServeEasyLevel(13);
    Run("set walletData.curLevel 13\nlaunch\nwait 5\ndismiss");
    TapPlay();
    MakeMove();
    Run("until tappable \"Claim x2\"\nwait 0.5");
    // At this point the wallet already contains the level's coins, so the video adds them only
    // once more, while the map shows both shares together. If the level earned 30, "+60" flies in
    // and the wallet grows by 30.
    const int won = Unshown::Held(HeldKind::Coins), before = Wallet().coin;
    Run(fmt::format("tap \"Claim x2\"\nuntil scene MainScene\nuntil \"+{}\"\ndismiss", 2 * won));
    EXPECT_EQ(Wallet().coin, before + won);
    EXPECT_EQ(Single().video_win_accumulate_num, 1);
}

// The parameter is how many seconds after the return to the map the next level is entered, so that
// leaving falls before, into or after the fly-ins.
class Impatience : public MapTest, public testing::WithParamInterface<double> {};

TEST_P(Impatience, AWinIsBookedOnceWheneverTheMapIsLeft) {
    ServeEasyLevel(42);
    Launch(42);
    Progress().bingo_open = true;
    const int cards = Progress().bingoCardNum;
    // With those that the pass has turned into its levels.
    const auto crowns = [] {
        // Adds the crowns not yet taken in, those towards the current pass level and the full
        // price of each level passed. The sum stays the same when the pass turns crowns into
        // levels, so the moment of reading does not matter.
        const VireoData& pass = SaveManager::GetVireoData();
        const SeasonTable table;
        int crowns = pass.getExp + pass.passExp;
        for (int level = 0; level < pass.passLv; ++level) crowns += table.NeedAt(level);
        return crowns;
    };
    TapPlay();
    Global().doubleReward = true;
    WinAndReturn();

    Pass(GetParam());
    // Enters the level directly instead of tapping, because at some of these moments the start
    // button may be covered.
    LoadingLayer::Create(Global().UIRoot)->EnterGame();
    Global().doubleReward = false;
    Run("until scene GameScene\nwait 5");
    // One win under the double reward is worth two cards and two crowns. A share booked again on
    // leaving would give more, a lost one less.
    EXPECT_EQ(Progress().bingoCardNum, cards + 2);
    EXPECT_EQ(crowns(), 2);
}
INSTANTIATE_TEST_SUITE_P(Seconds, Impatience, testing::Values(0.4, 1.6, 2.3, 8.0));

TEST_F(LevelFlow, BookPointsFlyInDoubledAndTheMapGoesOn) {
    Launch(25);
    Global().playNext = Global().doubleReward = true;
    Unshown::Hold(HeldKind::Coins, 10);
    // Booked, doubled.
    Unshown::Hold(HeldKind::BookPoints, 4);
    Scene::Load("MainScene");
    Pass(0.2);
    Global().isOpenBooks = true;
    // The 4 points held are already doubled, so the display starts from their half, "+2", and then
    // goes to "+4". Afterwards nothing may still be held, or the same points would fly in again.
    Run("until \"+2\"\nuntil \"+4\"\nuntil no bookNode\ndismiss\ntap startBtn");
    EXPECT_EQ(Unshown::Held(HeldKind::BookPoints), 0);
    EXPECT_TRUE(Scene::Find("Canvas/pager/pages/mainPage/bookPanel"));
}

// The 1800 coins pay for exactly two refills at 900. The first takes the lives from 1 to 5, of
// which Play spends one; the second fills them up again, and the game is quit right after the tap.
TEST_F(LevelFlow, PaidLivesSurviveLeavingAndQuittingInMidFlight) {
    Run("set walletData.energy 1\nset walletData.coin 1800");
    Launch(5);
    Run("tap lifeBar\nwait 0.4\ntap \"900\"\ntap startBtn\nwait 0.3\ntap \"Play\"\nuntil scene GameScene");
    EXPECT_EQ(Wallet().energy, 4);
    Run("quit\nlaunch\ndismiss\ntap lifeBar\nwait 0.4\ntap \"900\"\nquit");
    Run("expect walletData.energy 5\nexpect walletData.coin 0");
}

TEST_F(LevelFlow, RefilledLivesArriveWithTheirPriceWhenTheGameIsKilledWhileTheyFly) {
    Run("set walletData.energy 2");
    Launch(45);
    const int coins = Wallet().coin;
    Run("tap lifeBar\nwait 0.5\ntap MoreLives/bg/Image/buyBtn\nwait 0.3");
    // The purchase is already booked here; the bar still shows the old count because the lives are
    // on their way.
    EXPECT_EQ(LivesShown(), "2");
    Run("kill\nlaunch");
    EXPECT_EQ(Wallet().coin, coins - 900);
    EXPECT_EQ(Wallet().energy, 5);
}

TEST_F(LevelFlow, ALifeForAVideoIsShownWhenItLandsAndKeptWhenTheGameIsKilledBefore) {
    Run("set walletData.energy 2");
    Launch(45);
    const std::string_view watch = "wait 5\ntap lifeBar\nwait 0.5\ntap \"Free\"\nuntil no MoreLives";
    // The life shows on the bar only once it has landed, within the two seconds that follow. The
    // second round is killed before that and must still count: 2 and two videos make 4.
    Run(watch);
    EXPECT_EQ(LivesShown(), "2");
    Pass(2);
    EXPECT_EQ(LivesShown(), "3");
    Run(watch);
    Run("kill\nlaunch\nexpect walletData.energy 4");
}

TEST_F(LevelFlow, ALifeForAVideoIsBookedInTheFrameTheVideoEnds) {
    Run("set walletData.energy 2");
    Launch(45);
    // Stops earlier than the test before, as soon as the video is gone, without waiting for
    // MoreLives to close.
    Run("wait 5\ntap lifeBar\nwait 0.5\ntap \"Free\"\nuntil no VideoAd\nkill\nlaunch");
    EXPECT_EQ(Wallet().energy, 3);
    Run("expect singleData.video_all_accumulate_num 1");
}

TEST_F(LevelFlow, LivesInFlightAreNotSoldAgain) {
    Run("set walletData.energy 0\nset walletData.coin 1800");
    Launch(5);
    Run("tap lifeBar\nwait 0.4\ntap \"900\"\ntap startBtn\nwait 0.3\ntap \"Play\"\nuntil scene GameScene");
    EXPECT_EQ(Wallet().energy, 4);
    // The second refill is still flying when the bar is tapped again. The save is full by then, so
    // the shop must not open, whatever the bar shows.
    Run("quit\nlaunch\ndismiss\ntap lifeBar\nwait 0.4\ntap \"900\"\ntap lifeBar\nwait 0.2\nexpect no MoreLives");
}

TEST_F(LevelFlow, CardPacksThatWereNotOpenedYetSurviveQuitting) {
    Launch(73);
    Trigger(Event::OnGetReward, RewardConfig{.list = {{RewardType::cardPack_1, 1}}, .coin = 10});
    Run("wait 0.5\nquit\nlaunch");
    // The first pack of an empty album holds at least one new card, so a count of 0 would mean
    // that the pack was lost.
    EXPECT_GE(PasterManager::GetPasterTotalCount(), 1);
}

TEST_F(LevelFlow, CardPacksThatAKillKeptFromTheirPopupAreDrawnOnceAtTheNextLaunch) {
    Launch(73);
    const int cards = PasterManager::GetPasterTotalCount();
    Trigger(Event::OnGetReward, RewardConfig{.list = {{RewardType::cardPack_1, 1}}, .coin = 10});
    Run("wait 0.5\nkill\nlaunch");
    // Read right after the launch, with no popup dismissed: the launch itself draws the pack. The
    // next launch must find the same number, or the pack would have been drawn again.
    const int drawn = PasterManager::GetPasterTotalCount();
    EXPECT_GT(drawn, cards);
    Run("quit\nlaunch");
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), drawn);
}

/// Right after one file's write, in the frame in which a pack's popup opens, or in that of the launch after a kill
/// that kept it from its popup, which draws it unseen.
struct PackWrite {
    bool inThePopup;
    const char* file;
};

// GoogleTest calls this to describe a parameter, so that a failure names the moment and the file
// in words.
void PrintTo(const PackWrite& write, std::ostream* out) {
    *out << (write.inThePopup ? "as its popup opens, after " : "at the next launch, after ") << write.file;
}

// Cuts the writing between the files that together record a drawn pack, so that a kill leaves one
// of them new and another old.
class KilledCardPack : public MapTest, public testing::WithParamInterface<PackWrite> {
protected:
    /// What every pack drawn adds to: a new card, or a duplicate's stars.
    static int Album() { return PasterManager::GetPasterTotalCount() + PasterManager::GetPasterData().totalStar; }
};

// Gives a pack, stops the disk after the chosen file, kills the game and launches it twice. The
// first launch has to bring the pack if it is not there yet, the second must add nothing.
TEST_P(KilledCardPack, IsDrawnOnce) {
    const auto [inThePopup, file] = GetParam();
    Launch(73);
    const int before = Album();
    Trigger(Event::OnGetReward, RewardConfig{.list = {{RewardType::cardPack_1, 1}}, .coin = 10});
    Pass(0.2);
    if (inThePopup) {
        DataFolder::StopWritingAfter(file);
        driver.Until(file, DataFolder::HasStoppedWriting);
        // Makes sure that the cut came with the popup; an earlier write of the same file would
        // test another moment.
        ASSERT_TRUE(Global().UIRoot->GetComponentInChildren<PasterReward>()) << file << " was written before the popup";
    } else {
        Run("kill");
        // The callback runs at every launch, but only the first may be cut. std::exchange returns
        // true once and false from then on, so the launches further down write normally.
        driver.AtEveryLaunch([file, isFirst = true]() mutable {
            if (std::exchange(isFirst, false)) DataFolder::StopWritingAfter(file);
        });
        Run("launch");
        ASSERT_TRUE(DataFolder::HasStoppedWriting());
    }
    // What the album's save holds once the draw is on disk.
    const int drawn = Album();
    // Compared through a string_view, as two plain pointers would be compared by address and not
    // by text.
    const bool isDrawn = file == std::string_view("PasterConfigs.save");

    Run("kill\nlaunch");
    const int after = Album();
    // With the album written, the same cards must come back. After Owed.save alone the draw is not
    // on disk; the launch may then draw other cards, so all that holds in both cases is that the
    // album has grown.
    if (isDrawn) {
        EXPECT_EQ(after, drawn);
    }
    EXPECT_GT(after, before);
    Run("quit\nlaunch");
    EXPECT_EQ(Album(), after);
}
INSTANTIATE_TEST_SUITE_P(Writes, KilledCardPack,
                         testing::Values(PackWrite{true, "Owed.save"}, PackWrite{true, "PasterConfigs.save"},
                                         PackWrite{false, "Owed.save"}, PackWrite{false, "PasterConfigs.save"}));

TEST_F(LevelFlow, NoPopupIsSpentBehindTheCurtain) {
    Launch(5);
    Run("tap startBtn\nwait 0.5\ntap \"Play\"");
    // Queued and called for while the loading screen is closing over the map. If the popup were
    // shown now, it would leave the queue without the player having seen it.
    UIPopManager::AddPopList(PopLayerName::HunderdLevel);
    Trigger(Event::UiPopEvent, PopUIData::Condistion::game_win);
    Run("until scene GameScene");
    EXPECT_TRUE(UIPopManager::Queued().Contains(PopLayerName::HunderdLevel));
}

TEST_F(LevelFlow, ALostCoinLevelOffersNoVideoPlay) {
    Run(R"(level 20 "moves 1;goals coin;r r b y;g b r g;y g y b;b y p p")");
    Launch(20);
    // The lose screen is opened directly, without playing. The level has to be served before,
    // since its coin goal is what rules out the Play+ button.
    Instantiate<LoseLayer>("UI/layer/LoseLayer", Global().UIRoot)->AddDoneList(20, false);
    Run("wait 0.5\nexpect plain/playBtn\nexpect no \"Play+\"");
}

TEST_F(LevelFlow, ThePlainWinScreenCountsTheStreakOnce) {
    Launch(33);
    Run("open UI/layer/WinPopup\nwait 0.5\ntap \"Continue\"\nuntil no WinPopup\nexpect singleData.winCount 1");
}

TEST_F(LevelFlow, TheSmallVideoOfferHasOneOutcome) {
    Launch(5);
    // Both callbacks write into one string, so a round that called one twice, or both, would show
    // up in it. The first round taps twice beside the offer and must still decline once.
    std::string outcomes;
    for (const char* choice : {"tap 10,10\ntap 10,10", "tap \"+3 Moves\""}) {
        Instantiate<OutGameVideo>("UI/layer/OutGameVideo", Global().UIRoot)
            ->Init([&] { outcomes += "declined "; }, [&] { outcomes += "watched"; });
        Run(fmt::format("wait 5\n{}\nuntil no OutGameVideo", choice));
    }
    EXPECT_EQ(outcomes, "declined watched");
}

TEST_F(LevelFlow, AnUnlimitedBoosterThatRunsOutIsNotTakenAlong) {
    Launch(10);
    // 3602 seconds are an hour and two seconds, shown with hours at first; two seconds later the
    // display has changed to minutes, "60:00".
    SaveManager::SetToolUnlimit(RewardType::TNT, 3602);
    SaveManager::SetToolUnlimit(RewardType::Lightball, 3602);
    Wallet().tool_bring_3.num = 1;
    Run("tap startBtn\nwait 0.5\nexpect \"01:00:02\"\ntap tool2\nwait 2\nexpect \"60:00\"");
    EXPECT_EQ(Global().bringBoosts, (Array<bool, 3>{false, true, true}));
    Run("clock +1h\nwait 1");
    // When the hour is over, the second booster drops out for want of stock, while the third stays
    // chosen because one is left. Tapping the second then opens the shop instead of choosing it.
    EXPECT_EQ(Global().bringBoosts, (Array<bool, 3>{false, false, true}));
    Run("tap tool2\nwait 0.5\nexpect BoosterLayer");
}

TEST_F(LevelFlow, TheDoubleRewardEndsOnTheStartScreen) {
    Launch(5);
    SaveManager::SetToolUnlimit(RewardType::limitDbReward, 10);
    Run("tap startBtn\nwait 0.5\nexpect \"00:10\"\nwait 11\nexpect no paiObj");
    // 7265 seconds are 2 hours, 1 minute and 5 seconds, so a second later the display reads "2h
    // 1m". The sign must come back on the open screen, and the jump of three hours ends the reward
    // before Play.
    SaveManager::SetToolUnlimit(RewardType::limitDbReward, 7265);
    Run("wait 1\nexpect paiObj\nexpect \"2h 1m\"\nclock +3h\nwait 1\ntap \"Play\"");
    EXPECT_FALSE(Global().doubleReward);
}

TEST_F(LevelFlow, TheLastLevelLeadsIntoChampionRounds) {
    ServeEasyLevel(5000);
    Launch(5000);
    TapPlay();
    WinAndReturn();
    Run("dismiss\nexpect no UI/role\ntap \"Round 1\"\nwait 0.5\nexpect no rewardHint");
    // Past the last level an earlier one is replayed. The start screen's goal and the board must
    // both follow this number, or the player would be shown one level and given another.
    const int shown = MapManager::GetReplayLevel();
    Run(fmt::format("expect \"{}\"", MapManager::GetMapData(shown)->targets[0].num));
    Run("tap \"Play\"\nuntil scene GameScene\nwait 1");
    EXPECT_EQ(GameControl::Current()->curLevel, shown);
}

TEST_F(LevelFlow, TheLevelChoosesTheBackground) {
    // Levels 50 and 51 and levels 1000 and 1001 lie on either side of a change. Level 1000 is back
    // at a low number, so the backgrounds repeat.
    const std::pair<int, const char*> cases[] = {
        {50, "bg/1"}, {51, "bg/2"}, {1000, "bg/4"}, {1001, "bg/5"}, {6000, "bg/champion"}};
    for (const auto& [level, sprite] : cases) {
        Run(fmt::format("set walletData.curLevel {}\nlaunch", level));
        EXPECT_EQ(Scene::Find("Canvas/pager/pages/mainPage/bg")->GetComponent<Image>()->sprite.Name(), sprite);
        // The saved level is cut down to 5001, the first champion round, so 6000 becomes 5001.
        EXPECT_EQ(Wallet().curLevel, std::min(level, 5001));
        Run("quit");
    }
}

TEST_F(LevelFlow, TheReviveOfferFollowsRevivesAndFailures) {
    // In these cases the price starts at 900 and grows by 1,000 with each revive: 4 revives cost
    // 4,900. The failures choose the badge, with more moves from the fourth on, while boosters
    // counts the icons beside it.
    struct Case {
        int revives, failures;
        const char *price, *badge;
        int boosters;
    };
    Launch(5);
    // Set so low, it must not bring the bonus any earlier.
    RemoteConfigData::Instance().fail_max_num = 2;
    for (const Case& c : {Case{0, 3, "900", "map/moves_5", 0}, Case{0, 4, "900", "map/moves_10", 0},
                          Case{1, 0, "1,900", "map/moves_5", 1}, Case{4, 12, "4,900", "map/moves_30", 2}}) {
        Progress().levelFailCount = c.failures;
        const auto offer = Instantiate<FuhuoLayer>("UI/layer/FuhuoLayer", Global().UIRoot);
        offer->SetFuhuoNum(c.revives, 0);
        Run(fmt::format("wait 2\nexpect \"{}\"\nexpect no freeBtn", c.price));
        const Ref<Object> row = offer->Find("bg/pane11/icons");
        EXPECT_EQ(row->Find<Image>("iconImage2")->sprite.Name(), c.badge);
        EXPECT_EQ(row->GetComponentsInChildren<Image>().Count(), 1 + c.boosters);
        // Removed before the next case, so that the price looked up there can only be the new
        // offer's.
        offer->Destroy();
    }
}

TEST_F(LevelFlow, ThePassRingMeasuresCrownsInTheSeasonsFirstAndLastMonths) {
    // Called anew for each use instead of keeping one reference, because the test quits and
    // launches in between.
    const auto pass = []() -> VireoData& { return SaveManager::GetVireoData(); };
    const auto crownsTo = [&](float fill) {
        // Puts one crown in as not yet taken in, announces it and waits for the ring to finish
        // filling. The pass popup must not be queued by this.
        pass().getExp = 1;
        Trigger(Event::AddProgress);
        Pass(1.5);
        const Ref<Object> ring = Scene::Find("Canvas/pager/pages/mainPage/rightPanel")->Find("passBtn/circleProgress");
        EXPECT_NEAR(ring->Find<Image>("circleImage")->fillAmount, fill, 0.01f);
        EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::VireoPassUI));
    };
    // A first season begins on this visit; the ring is shown before the pass has said so.
    Run("set walletData.curLevel 41\nlaunch\nwait 1");
    ASSERT_EQ(pass().startMonth, 3);
    crownsTo(0.5f);
    EXPECT_EQ(pass().passExp, 1);
    // In a new month the ring stays hidden until the old season is paid out, and keeps the crowns for it.
    Run("quit\nclock \"2026-04-02 10:00:00\"\nlaunch\nwait 1");
    // The crown stays in getExp: taken in now, it would count for the new season instead of the
    // old one.
    crownsTo(0);
    EXPECT_EQ(pass().getExp, 1);
}

TEST(Rating, IsAskedAtItsLevels) {
    // The accepted levels fit steps of 40 from 21 to 301 and steps of 50 from there. Hence 341,
    // the next step of 40, is refused, and so is 5001, which lies past the last level.
    for (const int level : {21, 61, 261, 301, 351, 4951}) EXPECT_TRUE(IsRatingLevel(level)) << level;
    for (const int level : {1, 20, 51, 251, 300, 341, 5001}) EXPECT_FALSE(IsRatingLevel(level)) << level;
}

}  // namespace vireo
