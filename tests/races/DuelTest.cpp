/*
 * Plays the weekend boxing duel through the running app: script lines tap and wait as a player
 * would, while the tests read and change the live record behind Duel() to reach states that would
 * take long to play. Fight() leaves a booked duel with the map in front, and HoldRivalBack() then
 * keeps the rival quiet where only the player's hits matter. Hits are first added to the record
 * and land later, so the tests compare both steps. Killing the app in the middle of a step shows
 * what was saved by then.
 */
#include "RivalsTest.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "races/duel/BoxingDuelManager.h"
#include "rules/outcome/LevelEvents.h"

namespace vireo {
namespace {

class DuelTest : public RivalsTest {
protected:
    static constexpr int kLevel = 70;

    static BoxingDuelData& Duel() { return BoxingDuelManager::GetBoxingDuelData(); }

    /// Starts the weekend's first duel, and goes back to the map.
    void Fight() {
        Begin(kLevel, kFriday);
        Run("tap BoxingBtn\nwait 0.5\ntap \"Start\"");
        TakeReward();
        Run("dismiss");
    }

    // Puts the rival's next strike so far off that even a half-hour clock jump does not bring it.
    // The opposite, 0, makes a strike due at once.
    static void HoldRivalBack() { Duel().updateLightTime = 1'000'000; }
};

TEST_F(DuelTest, OpensOnWeekendsFromLevel70) {
    Begin(kLevel - 1, kFriday);
    Run("expect no BoxingBtn\nquit\nset walletData.curLevel 70\nlaunch\ndismiss\nexpect BoxingBtn");
    // The weekend ended one second before this time, and the button must go while the app stays
    // open, without a relaunch.
    Run("clock \"2026-03-09 00:00:01\"\nwait 1.5\nexpect no BoxingBtn");
}

TEST_F(DuelTest, TheStartGiftComesOnceEvenIfTheScreenIsClosedAtOnce) {
    Begin(kLevel, kFriday);
    const int coins = Coins();
    Run("tap BoxingBtn\nwait 0.5\ntap \"Start\"\nwait 0.1\nuntil tappable closeBtn\ntap closeBtn");
    TakeReward();
    KillAndRelaunch();
    EXPECT_TRUE(BoxingDuelManager::IsRunning());
    BoxingDuelManager::ResetDuel();
    Run("tap BoxingBtn\nwait 0.5\nexpect \"No rival yet\"\ntap \"Start\"\nuntil \"Play\"\nwait 1\nexpect no "
        "boxreward1");
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(DuelTest, TheStartTapBooksTheDuelItsRivalAndItsGiftWhichTheRollOnlyShows) {
    Begin(kLevel, kFriday);
    const int coins = Coins();
    // Until the roll, the rival's card says that there is none, not the record's marker.
    Run("tap BoxingBtn\nwait 0.5\nexpect \"No rival yet\"\nexpect no \"player\"\ntap \"Start\"");
    // No wait stands between the tap and these checks, so the duel and the coins must be booked by
    // the tap itself and not at the end of the roll.
    EXPECT_TRUE(BoxingDuelManager::IsRunning());
    EXPECT_EQ(Coins(), coins + 50);
    const std::string rival = Duel().userName;
    EXPECT_NE(rival, BoxingDuelData::kNoRival);
    // Killed while the roll still turns: the duel stands against that rival, and the gift is not paid again.
    Run("wait 0.3");
    KillAndRelaunch();
    EXPECT_TRUE(BoxingDuelManager::IsRunning());
    EXPECT_EQ(Duel().userName, rival);
    EXPECT_EQ(Coins(), coins + 50);

    BoxingDuelManager::ResetDuel();
    Run("tap BoxingBtn\nwait 0.5\ntap \"Start\"");
    Run(fmt::format("until tappable closeBtn\nexpect \"{}\"", Duel().userName));
}

TEST_F(DuelTest, WonLevelsKnockTheRivalOutAndThePrizeSurvivesACrashOnce) {
    Fight();
    HoldRivalBack();
    Lose();
    Run("dismiss");
    EXPECT_EQ(Duel().ownLightGet, 0);
    Win(4);
    Run("until lighting2\ndismiss");
    EXPECT_GE(Duel().ownLightGet, 20);
    EXPECT_TRUE(BoxingDuelManager::IsRunning());

    Duel().ownLightGet = Duel().MaxHp - 5;
    Win(1);
    AwaitPopup("BoxingDuelStart");
    Run("until tappable \"Claim\"\nwait 0.5");
    // Read only now, so that whatever the won levels paid does not count as part of the prize.
    const int coins = Coins();
    Run("tap \"Claim\"\nwait 0.05");
    KillAndRelaunch();
    EXPECT_EQ(Coins(), coins + 50);
    Run("tap BoxingBtn\nwait 1.5\nexpect no \"Claim\"\ntap \"Start\"\nuntil \"Play\"\nexpect \"250\"");
}

TEST_F(DuelTest, HitsLandOnceWhenTheScreenOpensBeforeTheFlyIns) {
    Fight();
    HoldRivalBack();
    Win(4);
    const int hits = Duel().curLightGet;
    ASSERT_GT(hits, 0);
    ASSERT_EQ(Duel().ownLightGet, hits);
    Run("open UI/BoxingDuel/BoxingDuelStart\nwait 8");
    EXPECT_EQ(Duel().ownLightGet, hits);
}

TEST_F(DuelTest, TheRivalsStrikeSavesNoHitsOfALevelStillPlayed) {
    Fight();
    const int level = Global().curLevel;
    Run(fmt::format("level {} \"moves 5;goals red:900;r r b r;g y g y;b g y b\"", level));
    Run(fmt::format("tap \"Level {}\"\nwait 0.5\ntap playBtn2\nuntil scene GameScene\nwait 5", level));
    // As a light ball would.
    BoxingDuelManager::AddHits(30);
    Duel().updateLightTime = 0;
    driver.Until("the rival's strike", [] { return Duel().userLightNum > 0; });
    KillAndRelaunch();
    EXPECT_EQ(Duel().curLightGet, 0);
    EXPECT_EQ(Duel().ownLightGet, 0);
    Win(2);
    EXPECT_EQ(Duel().ownLightGet, Duel().curLightGet);
    // Exactly two moves' worth: the 30 hits of the abandoned level would show up here if the
    // strike had saved them.
    EXPECT_EQ(Duel().ownLightGet, 2 * LevelEvents::kDuelHitsPerMove);
}

TEST_F(DuelTest, OverdueStrikesLandAtOnceAndALossIsDismissed) {
    Fight();
    const int coins = Coins();
    // 29 minutes stop one short of the time out, so it is the rival's strikes that end the duel.
    Run("clock +29m\nuntil BoxingDuelPanel");
    EXPECT_EQ(Duel().gameStutas, BoxingDuelData::kLost);
    EXPECT_LT(Duel().userLightNum - Duel().userLightGet, Duel().MaxHp);
    Run("until tappable \"Continue\"\nwait 0.5\ntap \"Continue\"\nexpect \"Start\"\nexpect \"No rival yet\"");
    EXPECT_FALSE(Duel().isOpen);
    EXPECT_EQ(Duel().level, 0);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(DuelTest, StrikesDueWhileTheAppWasClosedComeBeforeTheTimeOut) {
    Fight();
    Run("quit\nclock +2h\nlaunch\nwait 1");
    // The strikes missed in two hours must add up to a full knockout; a time out judged first
    // would leave them uncounted.
    EXPECT_GE(Duel().userLightNum, Duel().MaxHp);
}

TEST_F(DuelTest, ATimeOutGoesByTheHitsAndTheLastStageRepeats) {
    Fight();
    Duel().level = 10;
    // A tie counts as a loss: 60 hits against 60 offers Continue and pays nothing, 61 against 60
    // offers Claim and pays 500. Level 10 stays 10 in both cases.
    for (const int lead : {0, 1}) {
        HoldRivalBack();
        Duel().userLightNum = 60;
        Duel().ownLightGet = 60 + lead;
        const int coins = Coins();
        Run("clock +30m\nwait 1.5\nexpect \"Finish\"\ntap BoxingBtn\nwait 2");
        Run(lead ? "tap \"Claim\"" : "tap \"Continue\"");
        if (lead) TakeReward();
        EXPECT_EQ(Coins(), coins + 500 * lead);
        EXPECT_EQ(Duel().level, 10);
        Run("tap \"Start\"\nuntil \"Play\"\ndismiss");
    }
}

TEST_F(DuelTest, AResultThatTheQueueNeverShowedComesUpAtTheNextLaunch) {
    Fight();
    HoldRivalBack();
    BoxingDuelManager::AddHits(Duel().MaxHp);
    BoxingDuelManager::LandHits();
    ASSERT_TRUE(UIPopManager::Queued().Contains(PopLayerName::BoxingFinish));
    const int coins = Coins();
    Run("quit\nlaunch");
    // The queue may already have taken the result out to show it, so an open screen counts as
    // well.
    EXPECT_TRUE(UIPopManager::Queued().Contains(PopLayerName::BoxingFinish) ||
                UIManager::FindOpen(BoxingDuelManager::kScreen));
    Run("dismiss");
    EXPECT_FALSE(Duel().isOpen);
    EXPECT_EQ(Duel().level, 1);
    EXPECT_EQ(Coins(), coins + 50);
    // Dismissing has already paid the prize, and a kill gives no chance to save later, so the
    // claim must be stored by now.
    Run("kill\nlaunch");
    EXPECT_FALSE(UIPopManager::Queued().Contains(PopLayerName::BoxingFinish));
}

TEST_F(DuelTest, MondayDropsAnUnclaimedWinAndFridayStartsOver) {
    Fight();
    HoldRivalBack();
    // A stage above 0, so that Friday's fresh start can be told from a record left alone.
    Duel().level = 3;
    BoxingDuelManager::AddHits(Duel().MaxHp);
    BoxingDuelManager::LandHits();
    // The result comes up again at the launch, and is left unclaimed.
    Run("quit\nclock \"2026-03-08 12:00:00\"\nlaunch");
    EXPECT_EQ(Duel().gameStutas, BoxingDuelData::kWon);
    Run("quit\nclock \"2026-03-09 12:00:00\"\nlaunch\ndismiss\nexpect no BoxingBtn");
    EXPECT_TRUE(BoxingDuelManager::Claim().empty());
    Run("quit\nclock \"2026-03-13 12:00:00\"\nlaunch\ndismiss");
    EXPECT_EQ(Duel().level, 0);
    EXPECT_EQ(Duel().ownLightGet, 0);
    EXPECT_TRUE(Duel().isStart);
}

}  // namespace
}  // namespace vireo
