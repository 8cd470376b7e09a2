/*
 * Checks the season pass by writing a state straight into the saved record, driving the screens
 * with scripted taps, and comparing the record, the wallet and the cards with sums taken from
 * SeasonTable. Opening the pass screen turns pending crowns (getExp) into levels, so a test sets
 * them before it opens the screen. Many tests call Relaunch(true) in the middle of a reveal, to
 * prove that a payment was stored with the claim and not at the end of its animation.
 */
#include "events/pass/SeasonPass.h"

#include "core/lives/LifeManager.h"
#include "core/popup/UIManager.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "events/album/PasterManager.h"
#include "events/pass/BuyPassLastChance.h"
#include "events/pass/PassItem.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

class SeasonPassTest : public UiTest {
protected:
    // Marks the guide as done, so that it does not cover the screen. A test of the guide deletes
    // the key first.
    SeasonPassTest() { Prefs::SetInt("guide_pass_first", 1); }

    // This is the live record, not a copy. Assigning a braced value replaces all of it, and fields
    // left out return to their defaults.
    static VireoData& Record() { return SaveManager::GetVireoData(); }
    static int Coins() { return SaveManager::GetWalletData().coin; }
    static int CoinsIn(const List<RewardStep>& rewards) { return RewardConfig::FromRewards(rewards).coin; }

    // Waits until the close button takes taps, so that the steps after it reach the screen itself.
    void OpenPass() { Run("open UI/vireopass/VireoPass\nwait 0.1\nuntil tappable closeBtn\nwait 0.1"); }
    void VisitPass() {
        OpenPass();
        Run("tap closeBtn");
    }
};

TEST_F(SeasonPassTest, TheTableFitsItsScreens) {
    const SeasonTable table;
    ASSERT_EQ(table.Levels(), SeasonPass::kMaxLevel);
    for (int level = 1; level <= table.Levels(); ++level) {
        // NeedAt takes the level being left: NeedAt(0) is the price of level 1, so the last index
        // used is one below the top level.
        EXPECT_GE(table.NeedAt(level - 1), 1);
        for (const Track track : {Track::Free, Track::Gold}) {
            const PassEntry entry = table.Entry(track, level);
            EXPECT_EQ(entry.kind > 0, entry.rewards.Count() > 1) << level;
            EXPECT_LE(entry.rewards.Count(), 6);
            for (const RewardStep& step : entry.rewards) EXPECT_NO_THROW(Sprite::Load(RewardGet::SpriteOf(step)));
        }
    }
    // The largest case, with nothing claimed on either track at the top level. Twelve is also the
    // highest count for which ChestTest checks the places of rewards.
    Record().passLv = SeasonPass::kMaxLevel;
    EXPECT_LE(SeasonPass::Unclaimed({Track::Gold, Track::Free}).Count(), 12);
}

TEST_F(SeasonPassTest, RewardsMergeByTypeAndSign) {
    using enum RewardType;
    List<RewardStep> list;
    // Positive amounts add up (2 + 1 = 3) and so do negative ones (-30 - 30 = -60), but the two
    // never mix, since one is a count and the other a time. A zero has no sign to match, so each
    // zero stays an entry of its own.
    for (const int num : {2, -30, 0, -30, 1, 0}) SeasonPass::MergeReward(list, {TNT, num});
    SeasonPass::MergeReward(list, {Dice, 1});
    EXPECT_EQ(list, (List<RewardStep>{{TNT, 3}, {TNT, -60}, {TNT, 0}, {TNT, 0}, {Dice, 1}}));
}

TEST_F(SeasonPassTest, PendingCrownsBecomeLevelsAndPiggyCoins) {
    struct State {
        int passLv, passExp, getExp, pigCoin;
        bool operator==(const State&) const = default;
    };
    const SeasonTable table;
    const int threeLevels = table.NeedAt(5) + table.NeedAt(6) + table.NeedAt(7);
    // In the second case 1 + (need - 1) meets the price exactly, giving level 6 with 0 left over.
    // In the third, 3 + 1 crowns remain after three levels. At level 30 ten crowns become 100
    // piggy coins, one filling a visit: 4 + 31 uses 6 of the pending crowns and leaves 25 pending,
    // while 15 pays one filling and keeps 5 as progress.
    const std::pair<State, State> cases[] = {
        {{5, 1, 2, 0}, {5, 3, 0, 0}},
        {{5, 1, table.NeedAt(5) - 1, 0}, {6, 0, 0, 0}},
        {{5, 3, threeLevels + 1, 0}, {8, 4, 0, 0}},
        {{29, 0, 99, 0}, {30, 0, 0, 0}},
        {{30, 4, 31, 0}, {30, 0, 25, 100}},
        {{30, 0, 15, 5000}, {30, 5, 0, 5100}},
    };
    for (const auto& [before, after] : cases) {
        VireoData& pass = Record();
        pass = {.passLv = before.passLv, .passExp = before.passExp, .getExp = before.getExp, .pigCoin = before.pigCoin};
        VisitPass();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((State{pass.passLv, pass.passExp, pass.getExp, pass.pigCoin}), after);
    }
}

TEST_F(SeasonPassTest, ALookAtThePassLeavesMissingClaimListsMissing) {
    // A list that the record lacks is made by a claim, not by a look: otherwise the save that a look left would differ
    // from the one that a kill before it left, for nothing the player did.
    Record() = {.passLv = 3, .buyGoldPass = true};
    VisitPass();
    EXPECT_FALSE(Record().passGoldClaimList.has_value());
    OpenPass();
    Run("tap level2/gold/btnClaim");
    ASSERT_TRUE(Record().passGoldClaimList.has_value());
    EXPECT_TRUE(Record().passGoldClaimList->Contains(2));
}

TEST_F(SeasonPassTest, AScreenThatWaitedItsTurnStillAppliesTheCrowns) {
    Record().getExp = SeasonTable().NeedAt(0);
    // This screen holds the front, so the pass opened next has to wait. Its crowns must be applied
    // when its turn comes, not lost because it was asked for earlier.
    const Ref<Object> earlier = Show("<Node><UIInterface/></Node>");
    Run("open UI/vireopass/VireoPass\nwait 2");
    earlier->Destroy();
    Run("until tappable level1/free/btnClaim");
    EXPECT_EQ(Record().passLv, 1);
}

TEST_F(SeasonPassTest, AClaimIsPaidOnceThoughTheAppDiesInItsReveal) {
    Record().passLv = 4;
    const int expected = Coins() + CoinsIn(SeasonTable().Entry(Track::Free, 4).rewards);
    // Guards the test itself: if the level paid no coins, the final comparison would hold even
    // with no payment made.
    ASSERT_GT(expected, Coins());
    OpenPass();
    Run("expect no level4/gold/btnClaim\ntap level4/free/btnClaim");
    Relaunch(true);
    OpenPass();
    Run("expect no level4/free/btnClaim\nexpect level4/free/spGou");
    EXPECT_EQ(Coins(), expected);
}

TEST_F(SeasonPassTest, ACardPackReplacesTheRewardAndOpensThoughTheScreenIsClosed) {
    PasterManager::Instance().openCardPack = true;
    Record().passLv = 3;
    // The whole wallet is compared as text, so a change in any stored field shows, not just in the
    // coins.
    const std::string wallet = ToJson(SaveManager::GetWalletData());
    OpenPass();
    Run("tap level3/free/btnClaim\ntap closeBtn\nuntil PasterReward\ndismiss");
    EXPECT_GT(PasterManager::GetPasterTotalCount(), 0);
    EXPECT_EQ(ToJson(SaveManager::GetWalletData()), wallet);
}

TEST_F(SeasonPassTest, ACardPackIsDrawnWithTheClaimSoThatAKillBeforeItsPopupKeepsIt) {
    PasterManager::Instance().openCardPack = true;
    Record().passLv = 3;
    OpenPass();
    // The popup has not appeared when the app is killed, so the cards counted after the relaunch
    // can only come from the claim. The later visit must neither show the popup nor draw again.
    Run("tap level3/free/btnClaim\nexpect no PasterReward");
    Relaunch(true);
    const int cards = PasterManager::GetPasterTotalCount();
    EXPECT_GT(cards, 0);
    OpenPass();
    Run("expect no level3/free/btnClaim\nwait 3\nexpect no PasterReward");
    EXPECT_EQ(PasterManager::GetPasterTotalCount(), cards);
}

TEST_F(SeasonPassTest, ALatePackLeavesTheNextScreenToApplyItsCrowns) {
    Record().passLv = 3;
    OpenPass();
    // Added after the first screen has opened and applied its own crowns, so these are for the
    // second screen. That one opens while the first claim's pack is still to come, and must still
    // go from level 3 to 4.
    Record().getExp = SeasonTable().NeedAt(3);
    Run("tap level3/free/btnClaim\ntap closeBtn\nopen UI/vireopass/VireoPass\nuntil PasterReward\nwait 5");
    EXPECT_EQ(Record().passLv, 4);
}

TEST_F(SeasonPassTest, LockedCellsExplainThemselvesOrOfferThePremiumPass) {
    OpenPass();
    Run(R"(tap level1/free
           wait 0.5
           expect "Collect more crowns*"
           tap level1/gold
           wait 0.5
           tap BuyPassLayer/bg/closeBtn
           expect VireoPass
           expect no "Collect more crowns*")");
    EXPECT_FALSE(Record().buyGoldPass);
}

TEST_F(SeasonPassTest, TheGuideEndsEarlyForOwnersOfThePremiumPass) {
    Prefs::DeleteKey("guide_pass_first");
    Record().buyGoldPass = true;
    // Exactly enough for level 1, whose gold reward is tapped once the guide is gone.
    Record().getExp = SeasonTable().NeedAt(0);
    Run(R"(open UI/vireopass/VireoPass
           until "Welcome to Plomet Pass*"
           tap GuideMaskPanel/free/btnClaim
           wait 1
           expect no GuideMaskPanel
           tap level1/gold/btnClaim)");
    EXPECT_TRUE(SeasonPass::IsClaimed(Track::Gold, 1));
}

TEST_F(SeasonPassTest, TheStartButtonActsOnceAndKeepsWhatWasGained) {
    Record() = {.passExp = 1, .buyGoldPass = true};
    Run("open UI/vireopass/VireoStart\nwait 0.5\ntap 10,10\nwait 0.5");
    const Ref<Button> start = Global().UIRoot->GetComponentInChildren<Button>();
    // Calling the handler twice with no frame between leaves no time for the screen to close, so
    // the handler itself must ignore the second call.
    start->clicked();
    start->clicked();
    Pass(1);
    EXPECT_EQ(Global().UIRoot->ChildCount(), 1);
    EXPECT_EQ(Record().passExp, 1);
    EXPECT_TRUE(Record().buyGoldPass);
}

TEST_F(SeasonPassTest, TheFinishPaysOnceAndMovesTheMonthOnInTheSameBooking) {
    Record() = {.passLv = 12, .buyGoldPass = true, .passGoldClaimList = List<int>{1}, .pigCoin = 300, .startMonth = 12};
    const SeasonTable table;
    // The loop adds gold level 1 as well, which is already claimed, so its coins are taken off
    // beforehand. The 300 are the piggy's. Level 0 is not summed, which holds as long as it pays
    // no coins.
    int expected = Coins() - CoinsIn(table.Entry(Track::Gold, 1).rewards) + 300;
    for (int level = 1; level <= 12; ++level) {
        expected += CoinsIn(table.Entry(Track::Gold, level).rewards) + CoinsIn(table.Entry(Track::Free, level).rewards);
    }
    const char* collect = "open UI/vireopass/VireoFinish\nwait 0.5\ntap 10,10\nwait 0.5\ntap \"Collect\"\nwait 1";
    Run(collect);
    Relaunch(true);
    EXPECT_EQ(Coins(), expected);
    EXPECT_EQ(Record().startMonth, DateTime::Now().Month());
    EXPECT_EQ(Record().passLv, 0);
    EXPECT_FALSE(Record().buyGoldPass);
    // Opened again, it has nothing to collect.
    Run("open UI/vireopass/VireoFinish\nwait 0.5\ntap 10,10\nwait 0.5\ntap \"OK\"\nwait 1");
    Relaunch(true);
    EXPECT_EQ(Coins(), expected);

    // Played out, the piggy shows the coins that the end paid.
    Record() = {.buyGoldPass = true, .passFreeClaimList = List<int>{0}, .pigCoin = 300, .startMonth = 12};
    Run(collect);
    Run("expect PigReward\ntap 360,700\nuntil \"300\"\ntap 360,700\nexpect no PigReward");
    Relaunch(true);
    EXPECT_EQ(Coins(), expected + 300);
}

TEST_F(SeasonPassTest, TheFinishShowsMergedLivesForAllTheTimeTheyGive) {
    // The first season level whose unlimited lives, merged, are more than an hour and not whole hours.
    int minutes = 0;
    // Stops at a value such as 90, shown as "1h 30m", and passes over 60 or 120. The record keeps
    // the level that was found, because the increment touches only the loop's counter. The search
    // can also run out of levels, hence the assertion after it.
    for (int passLv = 1; passLv <= SeasonPass::kMaxLevel && (minutes <= 60 || minutes % 60 == 0); ++passLv) {
        Record() = {.passLv = passLv, .buyGoldPass = true};
        minutes = 0;
        for (const RewardStep& step : SeasonPass::Unclaimed({Track::Free, Track::Gold})) {
            if (step.type == RewardType::limitLife && step.num < 0) minutes = -step.num;
        }
    }
    ASSERT_TRUE(minutes > 60 && minutes % 60 != 0);
    Run(fmt::format("open UI/vireopass/VireoFinish\nwait 0.5\ntap \"Collect\"\nwait 2\nexpect \"{}h {}m\"",
                    minutes / 60, minutes % 60));
}

TEST_F(SeasonPassTest, ThePremiumLivesStayOwedWhenTheShowcaseIsCutShort) {
    Run("open UI/vireopass/BuyPassLayer\nwait 0.5\ntap payBtn\nwait 0.5\ntap 10,10\nwait 0.5\nexpect \"Thank you!\"");
    Relaunch(true);
    EXPECT_TRUE(Record().buyGoldPass);
    // Paid once after the relaunch, then again after a life is used: the second call must not make
    // up for the life that was spent.
    SeasonPass::PayPremiumLives();
    LifeManager::UseLife(1);
    SeasonPass::PayPremiumLives();
    EXPECT_EQ(SaveManager::GetWalletData().energy, 7);
}

TEST_F(SeasonPassTest, TheLastChancePaysOnlyUnclaimedLevelsAndRecordsThem) {
    // At level 0 there is nothing to pay, but the pass is still bought and kept.
    for (const int passLv : {0, 5}) {
        SCOPED_TRACE(passLv);
        Record() = {.passLv = passLv, .passGoldClaimList = List<int>{1}};
        // Coins are read anew in each round, as the wallet carries over. At level 5, levels 2 to 5
        // are owed, and counting only level 5 relies on the gold levels 2 to 4 holding no coins.
        const int expected = Coins() + (passLv > 0 ? CoinsIn(SeasonTable().Entry(Track::Gold, passLv).rewards) : 0);
        int ends = 0;
        Instantiate<BuyPassLastChance>(BuyPassLastChance::kTemplate, Global().UIRoot)->SetCallBack([&](bool) {
            ++ends;
        });
        // Closing asks for confirmation, and going back to buy must not count as an end, so the
        // callback still runs once.
        Run("wait 0.5\ntap closeBtn\nwait 0.5\ntap \"Go back\"\nwait 0.5\ntap buyBtn\nwait 2\ntap 360,700\nwait 1");
        EXPECT_EQ(ends, 1);
        Relaunch(true);
        EXPECT_EQ(Coins(), expected);
        EXPECT_TRUE(Record().buyGoldPass);
        EXPECT_TRUE(SeasonPass::Unclaimed({Track::Gold}).empty());
        // At level 0 the list keeps its one old entry; at level 5 it grows from {1} to five
        // entries, without a duplicate for level 1.
        EXPECT_EQ(SeasonPass::ClaimList(Track::Gold).Count(), std::max(passLv, 1));
    }
}

TEST_F(SeasonPassTest, TheTimeLeftCountsDaysAndThenHours) {
    // The season ends as May 1 begins. Noon on April 28 leaves two and a half days, cut down to 2.
    // One second over an hour still reads in hours, and exactly an hour reads as 60 minutes.
    const std::pair<const char*, const char*> cases[] = {{"2026-04-28 12:00:00", "2 days"},
                                                         {"2026-04-29 12:00:00", "1 day"},
                                                         {"2026-04-30 22:59:59", "1h 0m"},
                                                         {"2026-04-30 23:00:00", "60:00"}};
    for (const auto& [now, text] : cases) {
        Run(fmt::format("clock \"{}\"", now));
        EXPECT_EQ(Show("<PassDays/>")->GetComponentInChildren<Text>()->text, text);
    }
    // The map's button reads as its neighbours do, in days and hours to the same end.
    Run("clock \"2026-04-28 12:00:00\"");
    EXPECT_EQ(Show(R"(<Countdown><PassDay inDays="false"/></Countdown>)")->GetComponentInChildren<Text>()->text,
              "2d 12h");
}

}  // namespace
}  // namespace vireo
