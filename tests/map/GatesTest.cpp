/*
 * Tries the map's gates one at a time: the functions that decide, at each entry to the map,
 * whether a feature gets its button and queues its popup. Enter sets the clock and the level, lets
 * a gate work on a BareEntry and sums up what it did as an Outcome. The saved progress stays as
 * the gate left it, so the Enter calls of one test are one player's history and their order
 * matters. Writes to Progress() in between stand for play that the test skips.
 */
#include "map/gates/Gates.h"

#include "events/animals/AnimalManager.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Piggy.h"
#include "minigames/merge/MergeManager.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

using enum PopLayerName;
using Gate = void (*)(MapEntry&);

/// Places empty objects, so that a gate can be tried without its feature's screens.
class BareEntry : public MapEntry {
public:
    BareEntry() : MapEntry(CreateObject("left"), CreateObject("right")) {}

private:
    // The object has to hang in the given column, because Enter tells that a button was made by
    // counting the columns' children.
    Ref<Object> CreateButton(std::string_view path, const Ref<Object>& column) override {
        return CreateObject(std::string(path), column);
    }
};

struct Outcome {
    bool button = false;
    List<PopLayerName> popups{};

    bool operator==(const Outcome&) const = default;
};

// A closed gate leaves neither button nor popup; kButtonOnly sets the first field and leaves the
// list of popups empty.
const Outcome kClosed, kButtonOnly{true};

class Gates : public UiTest {
protected:
    /// The bingo's screen has been open once: until then its popup is queued at every entry.
    void SetUp() override { Progress().bingoGuide = true; }

    static GameProgress& Progress() { return SaveManager::GetGameProgress(); }

    /// On this day of March 2026, whose 2nd is a Monday.
    Outcome Enter(Gate gate, int level, int day) {
        driver.SetClock(DateTime(2026, 3, 1, 10).AddDays(day - 1));
        Global().curLevel = level;
        // A fresh entry for each call, so that a button counted below can only come from this gate
        // and this call.
        BareEntry entry;
        gate(entry);
        const Outcome outcome{entry.left->ChildCount() + entry.right->ChildCount() > 0, UIPopManager::Queued()};
        // Takes the popups off the queue again. Otherwise the next Enter would report them as its
        // own, and no entry after the first could equal kButtonOnly.
        for (const PopLayerName popup : outcome.popups) UIPopManager::RemovePopList(popup);
        return outcome;
    }
};

// Day numbers for Enter. The week runs from Monday the 2nd to Sunday the 8th, and adding kWeek
// gives the same weekday a week later: kMon + kWeek is 9, a Monday again.
constexpr int kMon = 2, kTue = 3, kWed = 4, kThu = 5, kFri = 6, kSat = 7, kSun = 8, kWeek = 7;

TEST_F(Gates, EachOpensExactlyAtItsLevelAndPopsUpOnce) {
    struct Case {
        Gate gate;
        int level;
        Outcome first;
    };
    const Case cases[] = {
        {IniCrazyGift, 6, {true, {CrazyGift}}},
        {InitPiggyBtn, 14, {true, {PiggyBank}}},
        {InitStarterPackBtn, 19, {true, {StarterPack}}},
        {InitDailyTask, 31, kButtonOnly},
        {InitCarnieReward, 34, {true, {CarnieReward}}},
        {InitLuckyBingo, 39, {true, {Bingo}}},
        {InitCiclePack, 45, {true, {CirclePack}}},
        {InitGrandaPackBtn, 64, {true, {GrandaPack}}},
        {InitSuperBall, 291, kButtonOnly},
    };
    // The level below comes first, while the gate has saved nothing yet. The second entry at the
    // level falls on the same day, so a popup there would be a repeat. Tuesday suits all the
    // gates; the granda pack, for one, is closed on Mondays and weekends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Enter(c.gate, c.level - 1, kTue), kClosed);
        EXPECT_EQ(Enter(c.gate, c.level, kTue), c.first);
        EXPECT_EQ(Enter(c.gate, c.level, kTue), kButtonOnly);
    }
}

TEST_F(Gates, BingoPlaysItsOldCardsOutBeforeANewHalfWeek) {
    Enter(InitLuckyBingo, 40, kMon);
    EXPECT_EQ(Progress().bingoCardNum, 2);
    EXPECT_EQ(Enter(InitLuckyBingo, 40, kThu), kButtonOnly);
    // The half week changes between Thursday and Friday. With the two old cards unplayed, Friday
    // brings the popup but no button; once they are gone, the rest of that half stays closed.
    EXPECT_EQ(Enter(InitLuckyBingo, 40, kFri), (Outcome{false, {Bingo}}));
    Progress().bingoCardNum = 0;
    EXPECT_EQ(Enter(InitLuckyBingo, 40, kSun), kClosed);
    EXPECT_EQ(Enter(InitLuckyBingo, 40, kMon + kWeek), (Outcome{false, {Bingo}}));
    // Without cards left, the same Monday that has just brought the popup alone now opens the new
    // round, button included.
    Progress().bingoCardNum = 0;
    EXPECT_EQ(Enter(InitLuckyBingo, 40, kMon + kWeek), (Outcome{true, {Bingo}}));
}

TEST_F(Gates, AReachedChestIsClaimedBeforeANewHalfWeek) {
    Enter(InitCarnieReward, 40, kFri);
    Progress().carnie_progress_lv = 15;
    // At progress 15 a chest is reached that index 1 marks as unclaimed. Raising the index to 2
    // below claims it, and only then does Monday start afresh with progress 0.
    Progress().carnie_reward_index = 1;
    EXPECT_EQ(Enter(InitCarnieReward, 40, kSun), kButtonOnly);
    EXPECT_EQ(Enter(InitCarnieReward, 40, kMon + kWeek), (Outcome{false, {CarnieReward}}));
    Progress().carnie_reward_index = 2;
    EXPECT_EQ(Enter(InitCarnieReward, 40, kMon + kWeek), (Outcome{true, {CarnieReward}}));
    EXPECT_EQ(Progress().carnie_progress_lv, 0);
    EXPECT_FALSE(Progress().carnie_finish);
}

TEST_F(Gates, TheStarterPackIsOfferedTwice) {
    Enter(InitStarterPackBtn, 19, kTue);
    // This entry turns the clock back a day, from Tuesday to Monday. Wednesday then brings the
    // second offer, after which Thursday has none left.
    EXPECT_EQ(Enter(InitStarterPackBtn, 19, kMon), kClosed);
    EXPECT_EQ(Enter(InitStarterPackBtn, 19, kWed), (Outcome{true, {StarterPack}}));
    EXPECT_EQ(Enter(InitStarterPackBtn, 19, kThu), kClosed);
}

TEST_F(Gates, InterstitialsBringUpTheRemovalOfAds) {
    const Outcome offered{true, {RemoveAdPack}};
    // All on one Tuesday: the offer made at 2 interstitials comes again at 5, while 4 leaves just
    // the button.
    for (const auto& [seen, outcome] : {std::pair{1, kClosed}, {2, offered}, {4, kButtonOnly}, {5, offered}}) {
        Global().isShowInters = seen;
        EXPECT_EQ(Enter(InitRemoveAd, 16, kTue), outcome) << seen;
    }
    // The count is still 5 here, so the popup is not repeated on Tuesday, but the next day brings
    // it back.
    EXPECT_EQ(Enter(InitRemoveAd, 16, kTue), kButtonOnly);
    EXPECT_EQ(Enter(InitRemoveAd, 16, kWed), offered);
}

TEST_F(Gates, TheSaleOf2023KeepsToItsDates) {
    // Enter counts day 1 as the first of March 2026, so -827 lies 828 days before it, in late
    // November 2023. Both ends belong to the sale, hence the entries one day outside each.
    constexpr int kFirstDay = -827, kLastDay = kFirstDay + 31;
    EXPECT_EQ(Enter(InitBlackPackBtn, 29, kFirstDay - 1), kClosed);
    EXPECT_EQ(Enter(InitBlackPackBtn, 29, kFirstDay), (Outcome{true, {BlackFriday}}));
    EXPECT_EQ(Enter(InitBlackPackBtn, 29, kLastDay), kButtonOnly);
    EXPECT_EQ(Enter(InitBlackPackBtn, 29, kLastDay + 1), kClosed);
}

TEST_F(Gates, ThePacksKeepToTheirDaysAndReminders) {
    for (const int day : {kMon, kSat, kSun}) EXPECT_EQ(Enter(InitGrandaPackBtn, 64, day), kClosed);
    Enter(InitCiclePack, 45, kThu);
    // At index 27 the pack is closed for the rest of Thursday and has its button back on Friday. A
    // playCount of 5 then brings one reminder, not one per entry.
    Progress().cicle_pack_index = 27;
    EXPECT_EQ(Enter(InitCiclePack, 45, kThu), kClosed);
    EXPECT_EQ(Enter(InitCiclePack, 45, kFri), kButtonOnly);
    Global().playCount = 5;
    EXPECT_EQ(Enter(InitCiclePack, 45, kFri), (Outcome{true, {CirclePack}}));
    EXPECT_EQ(Enter(InitCiclePack, 45, kFri), kButtonOnly);
}

TEST_F(Gates, TheCouponComesInTheYearsFirstWeekAndLastsTwoDates) {
    // Day -57 is 58 days before the first of March: 28 for February and 30 back through January.
    constexpr int kSecondOfJanuary = -57;
    EXPECT_EQ(Enter(InitCoupon, 35, kSecondOfJanuary), kClosed);
    Global().playCount = 1;
    EXPECT_EQ(Enter(InitCoupon, 35, kSecondOfJanuary), (Outcome{false, {CouponLayer}}));
    EXPECT_EQ(Enter(InitCoupon, 35, kSun), kClosed);

    // Opened at 23:00 on Tuesday, the coupon is 11 hours old at Wednesday's entry and 35 at
    // Thursday's, which closes it.
    Progress().coupon_day = DateTime(2026, 3, kTue, 23);
    Progress().coupon_open = true;
    Enter(InitCoupon, 35, kWed);
    EXPECT_TRUE(Progress().coupon_open);
    Enter(InitCoupon, 35, kThu);
    EXPECT_FALSE(Progress().coupon_open);
}

TEST_F(Gates, ThePiggyBankFillsExactlyAndRestsForTheDayItIsBought) {
    Enter(InitPiggyBtn, 14, kTue);
    // Room for 400 is left below 4000, and piggy_get keeps just that gain.
    Progress().piggy_coin = 3600;
    FeedPiggyBank();
    EXPECT_EQ(Progress().piggy_coin, 4000);
    EXPECT_EQ(Progress().piggy_get, 400);
    FlyPiggyCoins({});
    EXPECT_FALSE(Progress().piggy_open);
    EXPECT_EQ(Enter(InitPiggyBtn, 14, kTue), (Outcome{true, {PiggyBank}}));

    Progress().piggy_finish = true;
    // Now() is still the Tuesday of the last Enter, day 62 of the year. On day 63 the bank opens
    // again, empty.
    Progress().piggy_buy_day = DateTime::Now().DayOfYear();
    EXPECT_EQ(Enter(InitPiggyBtn, 14, kTue), kClosed);
    EXPECT_EQ(Enter(InitPiggyBtn, 14, kWed), (Outcome{true, {PiggyBank}}));
    EXPECT_EQ(Progress().piggy_coin, 0);
}

TEST_F(Gates, TheBoardsFirstPopupsAreAskedForOnceAPeriodAndOwedByTheQueue) {
    // The month's merge board and the week's rescue are asked for at the period's first entry; from there the queue
    // owes them until they have been seen, so a later entry or launch asks for nothing.
    EXPECT_EQ(Enter(InitMergeBtn, 13, kTue), (Outcome{true, {Merge}}));
    // Enter has emptied the queue, so a bare button proves that the gate itself did not ask again.
    EXPECT_EQ(Enter(InitMergeBtn, 13, kWed), kButtonOnly);

    EXPECT_EQ(Enter(InitAnimalBtn, 5, kMon), kButtonOnly) << "at its opening level its button introduces it";
    EXPECT_EQ(Enter(InitAnimalBtn, 6, kTue), kButtonOnly);
    EXPECT_EQ(Enter(InitAnimalBtn, 6, kMon + kWeek), (Outcome{true, {Animal}}));
    EXPECT_EQ(Enter(InitAnimalBtn, 6, kTue + kWeek), kButtonOnly);
    Global().firstLogin = true;
    EXPECT_EQ(Enter(InitAnimalBtn, 6, kTue + kWeek), kButtonOnly);
}

TEST_F(Gates, TheTenthWinUnlocksVaradEzorEvenWithoutItsButton) {
    Enter(InitSuperBall, 291, kTue);
    for (int win = 1; win <= 11; ++win) {
        BookEventWins({.level = 291, .items = 1});
        EXPECT_EQ(Progress().superball_open, win >= 10);
    }
    EXPECT_EQ(Progress().superball_count, 10);
    // Read straight from the queue, as the wins put the popup there and no Enter has followed to
    // take it away. The eleventh win leaves the count at 10.
    EXPECT_TRUE(UIPopManager::Queued().Contains(ActiveSuperBall));
}

}  // namespace
}  // namespace vireo
