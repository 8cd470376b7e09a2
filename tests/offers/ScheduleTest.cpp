/*
 * Tests when the map's offers appear, which popups they queue, how their tiers move from week to
 * week and when their buttons vanish. A test sets the clock, the level and the saved fields behind
 * Packs() or Progress(), enters the map and then counts buttons or reads the popup queue. The tier
 * and payout tests relaunch before they look, so the values they check have outlived the run that
 * set them.
 */
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "map/gates/Gates.h"
#include "offers/OfferTest.h"
#include "team/UserManager.h"

namespace vireo {

class OfferSchedule : public OfferTest {
protected:
    using Queue = List<PopLayerName>;
    using enum PopLayerName;

    /// Gives the number of buttons placed.
    int EnterMap(int level) {
        // Walks a copy of the queue, since the loop removes entries from the original. With the
        // queue emptied first, what a test finds there afterwards was put there by this entry
        // alone.
        for (const PopLayerName name : Queue(UIPopManager::Queued())) UIPopManager::RemovePopList(name);
        Global().curLevel = level;
        // A fresh column for each entry keeps buttons of an earlier entry out of the count.
        const Ref<Object> column = CreateObject("column", Global().UIRoot);
        PackManager::Init(column);
        return column->ChildCount();
    }
};

TEST_F(OfferSchedule, EachOfferHasItsLevelAndDays) {
    EXPECT_EQ(EnterMap(9), 0);
    EXPECT_EQ(EnterMap(10), 1);
    EXPECT_EQ(UIPopManager::Queued(), Queue{BigCatchPack});
    EXPECT_EQ(EnterMap(63), 1);
    EXPECT_EQ(EnterMap(64), 2);
    // The win count matters at exactly 3: 2 and 4 leave ChooseOnePack out of the queue.
    for (const int wins : {2, 3, 4}) {
        Global().winCount = wins;
        EnterMap(64);
        EXPECT_EQ(UIPopManager::Queued().Contains(ChooseOnePack), wins == 3);
    }

    SetClock("2026-03-07 09:00:00");
    EXPECT_EQ(EnterMap(24), 1);
    // The button comes with each of the three entries, but the popup is queued for the first two
    // and not for the third.
    for (const bool queued : {true, true, false}) {
        EXPECT_EQ(EnterMap(64), 2);
        EXPECT_EQ(UIPopManager::Queued(), queued ? Queue{WeekendPack} : Queue{});
    }
    // With both weekend packs bought, the count at level 64 drops from 2 to 1.
    Packs().weekend_buy_pack1 = Packs().weekend_buy_pack2 = true;
    EXPECT_EQ(EnterMap(64), 1);
}

TEST_F(OfferSchedule, AnUnreadableOfferFileIsKeptAsideAndTheOffersStartAfresh) {
    Packs().weekend_rmb_level = 5;
    Step();
    ExpectError("pack-data.json");
    // The text breaks off after the colon, so it cannot be parsed. The same bytes must turn up in
    // the .damaged file below, while the tier of 5 set above gives way to the default of a new
    // PackData.
    DataFolder::Write("pack-data.json", "{\"weekend_rmb_level\":");
    Relaunch();
    EXPECT_EQ(EnterMap(64), 2);
    EXPECT_EQ(Packs().weekend_rmb_level, PackData().weekend_rmb_level);
    EXPECT_EQ(Files::Read(DataFolder::Path("pack-data.json.damaged")), "{\"weekend_rmb_level\":");
}

TEST_F(OfferSchedule, TiersMoveOneStepAtANewWeek) {
    // One row per rule. The member pointers let the same loop drive different offers; a null
    // bought means that nothing was purchased in the week before.
    struct Case {
        const char* day;
        int PackData::*tier;
        bool PackData::*bought;
        int before, after;
    };
    const char* saturday = "2026-03-07";
    const char* friday = "2026-03-06";
    // An unbought week lowers the tier by one, but not below 0. A purchase raises it or holds it:
    // weekend pack 2 takes 5 to 6 and stays at 6, while weekend pack 1 leaves 3 at 3.
    const Case cases[] = {
        {saturday, &PackData::weekend_rmb_level, nullptr, 3, 2},
        {saturday, &PackData::weekend_rmb_level, nullptr, 0, 0},
        {saturday, &PackData::weekend_rmb_level, &PackData::weekend_buy_pack1, 3, 3},
        {saturday, &PackData::weekend_rmb_level, &PackData::weekend_buy_pack2, 5, 6},
        {saturday, &PackData::weekend_rmb_level, &PackData::weekend_buy_pack2, 6, 6},
        {friday, &PackData::choose_rmb_level, nullptr, 2, 1},
        {friday, &PackData::choose_rmb_level, &PackData::choose_buy_pack, 2, 2},
        {friday, &PackData::hard_offer_level, nullptr, 1, 0},
        {friday, &PackData::hard_offer_level, &PackData::hard_offer_buy_pack, 3, 4},
        {friday, &PackData::hard_offer_level, &PackData::hard_offer_buy_pack, 4, 4},
        {friday, &PackData::bigcatch_buy_count, nullptr, 2, 1},
        {friday, &PackData::bigcatch_buy_count, &PackData::bigcatch_is_buy, 2, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        SetClock(row.day);
        // Resets all offers, so a purchase flag from the row before cannot leak into this one.
        Packs() = {};
        Packs().*row.tier = row.before;
        if (row.bought) Packs().*row.bought = true;
        // Entering twice shows that the tier moves once for the new week: 3 must end at 2, not at
        // 1.
        EnterMap(85);
        EnterMap(85);
        Step();
        Relaunch(true);
        EXPECT_EQ(Packs().*row.tier, row.after);
        EXPECT_FALSE(row.bought && Packs().*row.bought);
    }
}

TEST_F(OfferSchedule, AnEndedBigCatchPaysWhatWasNotClaimedBeforeItStartsAgain) {
    Packs() = {};
    Packs().bigcatch_is_buy = true;
    Packs().bigcatch_buy_count = 2;
    Packs().bigcatch_start_level = 3;
    Packs().bigcatch_claim_lv_list = List<int>{1, 2};
    PackManager::SaveData();
    // The first visit stops at the claim prompt without tapping it. The relaunch then finds no
    // coins gained, so the pay is still owed to the second visit.
    EnterMap(10);
    Run("until \"Tap to claim\"");
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 0);

    EnterMap(10);
    EXPECT_TRUE(UIPopManager::Queued().empty());
    Run("wait 3\nexpect \"200\"\ntap 360,1300\nwait 2");
    Relaunch(true);
    EXPECT_EQ(CoinsGained(), 200);
    // Once paid, the offer is ready to start again: its start level and purchase flag are cleared,
    // while the tier count of 2 stays.
    EXPECT_EQ(Packs().bigcatch_start_level, 0);
    EXPECT_EQ(Packs().bigcatch_buy_count, 2);
    EXPECT_FALSE(Packs().bigcatch_is_buy);
}

TEST_F(OfferSchedule, TheTeamPackNeedsATeamAndReturnsEachSaturday) {
    // Calls the gate directly on a column of its own, so a child count of 1 can only mean the team
    // pack's button.
    const auto isOffered = [this](const char* day) {
        SetClock(day);
        const Ref<Object> column = CreateObject("column", Global().UIRoot);
        MapEntry entry(column, column);
        InitTeamPackBtn(entry);
        return column->ChildCount() == 1;
    };
    Global().curLevel = 30;
    EXPECT_FALSE(isOffered("2026-03-07"));
    UserManager::GetUserInfo().teamId = 7;
    EXPECT_FALSE(isOffered("2026-03-06"));
    EXPECT_TRUE(isOffered("2026-03-07"));
    // Bought on Saturday the 7th, the pack still shows on Monday the 9th and is gone on the 10th.
    // The purchase mark outlives that end and is cleared when the offer returns on the 14th.
    Progress().buyStarTeamPack = 1;
    EXPECT_TRUE(isOffered("2026-03-09"));
    EXPECT_FALSE(isOffered("2026-03-10"));
    EXPECT_EQ(Progress().buyStarTeamPack, 1);
    EXPECT_TRUE(isOffered("2026-03-14"));
    EXPECT_EQ(Progress().buyStarTeamPack, 0);
}

TEST_F(OfferSchedule, ButtonsCountDownToTheirDeadlinesAndGo) {
    struct Case {
        const char *button, *now, *text, *deadline;
    };
    // The texts pin the edges between formats: exactly an hour left reads "60:00", an hour and a
    // minute "1h 1m", exactly a day "24h 0m". The last two rows put the deadline one second past
    // the 24 hours and the 60 minutes shown.
    const Case cases[] = {
        {"BigCatchBtn", "2026-03-08 23:00:00", "60:00", "2026-03-09"},
        {"WeekendBtn", "2026-03-08 22:59:00", "1h 1m", "2026-03-09"},
        {"ChooseOneBtn", "2026-03-04 10:00:00", "14h 0m", "2026-03-05"},
        {"CirclePackBtn", "2026-03-05 18:00:00", "6h 0m", "2026-03-06"},
        {"GrandpaPackBtn", "2026-03-03 00:00:00", "4d 0h", "2026-03-07"},
        {"TeamPackBtn", "2026-03-07 12:00:00", "2d 12h", "2026-03-10"},
        {"BlackFridayBtn", "2023-12-20 12:00:00", "5d 12h", "2023-12-26"},
        {"StarterBtn", "2026-03-04 10:00:00", "24h 0m", "2026-03-05 10:00:01"},
        {"RemoveAdsBtn", "2026-03-04 10:00:00", "60:00", "2026-03-04 11:00:01"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        SetClock(row.now);
        const Ref<Object> button = Open(fmt::format("UI/pack/{}", row.button));
        Run(fmt::format("expect \"{}\"", row.text));
        SetClock(row.deadline);
        Pass(6.5);
        // Either end is accepted: the object may be destroyed, which makes the reference false, or
        // merely switched off.
        EXPECT_FALSE(button && button->IsActive());
    }
}

}  // namespace vireo
