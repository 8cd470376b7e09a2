/*
 * Drives the ice cream merge board by taps, drags and kills, and compares what it shows with what
 * a relaunch finds on disk. A test lays out a board by writing the save record and the pack data
 * first and making the scene afterwards, because the scene takes its state from both as it opens.
 * Numeric ids carry a lock in front of a two-digit level: "212" is level 12 under lock 2. A cell's
 * row runs from 0 to 6 along a line, and its col numbers the lines upwards. IceCreamFirstVisit
 * adds the popup queue that brings the guide, and IceCreamMonth plays whole games on fixed random
 * seeds.
 */
#include "core/popup/UIPopManager.h"
#include "engine/base/Required.h"
#include "engine/io/Prefs.h"
#include "minigames/MinigameTest.h"
#include "minigames/icecream/IceCreamPass.h"
#include "minigames/icecream/IceCreamScene.h"
#include "offers/PackManager.h"

namespace vireo {
namespace {

using Ids = List<std::string>;
using Record = IceCreamBoardSaveData;

Ids IdsOf(const List<ElementData>& elements) {
    Ids ids;
    for (const ElementData& element : elements) ids.push_back(element.id);
    return ids;
}

// Board() and Pack() show the state in memory, while OnDisk() and the two id lists built on it
// parse the save file again at each call. A test that changes the board and then reads SavedIds()
// therefore also checks that the change was written.
class IceCreamBoard : public MinigameTest {
protected:
    // Index 1 keeps the guide away. Tests that want it set the index back to 0 before the scene is
    // made.
    IceCreamBoard() {
        PackManager::ResetIcecreamData();
        Prefs::SetInt("icecreame_guide_index", 1);
    }

    static PackData& Pack() { return PackManager::GetPackData(); }
    static IceCreamScene& Board() { return *IceCreamScene::Instance(); }
    static Record OnDisk() { return Required(Record::TryLoadBoardSave(), "the saved board"); }
    static Ids SavedIds() { return IdsOf(OnDisk().elements); }
    static Ids QueuedIds() { return IdsOf(OnDisk().removedElements); }

    void Open() {
        Instantiate("UI/icecream_merge/MergeIceCreamScene", Global().UIRoot);
        Step(3);
    }
    /// Fills cells from the left of the lowest line in play on; "" leaves one empty.
    void Open(const Ids& ids, int highestLevel = 4, int seeds = 1) {
        Record record;
        record.highestMergedLevel = highestLevel;
        record.currentCloudOrder = IceCreamRules::GetCloudOrderForMergedLevel(highestLevel);
        record.seedSpawnCount = seeds;
        // Lines below this one are out of play at the record's cloud order, and a record with an
        // item there fails its own check.
        const int bottom = IceCreamRules::GetInactiveBottomColumnCount(record.currentCloudOrder);
        for (int i = 0; i < ids.Count(); ++i) {
            // Index 8 goes to row 8 % 7 = 1 on line bottom + 1, so a list of more than seven ids
            // continues one line up.
            if (!ids[i].empty()) record.elements.push_back({i % 7, bottom + i / 7, ids[i]});
        }
        record.Write();
        Pack().icecream_resetDate = false;
        // The pass measures its reachable rows by this score, so it is kept in step with the level
        // on the board.
        Pack().icecream_total_score = highestLevel;
        PackManager::SaveData();
        Open();
    }
    // Whatever had not reached the disk is lost, so the board that opens next shows exactly what a
    // player would find again.
    void KillAndReopen() {
        Relaunch(true);
        Open();
    }
    /// A first visit with one milk, through the guide up to its tap on the seed button.
    void FollowTheGuideToTheSeed() {
        Prefs::SetInt("icecreame_guide_index", 0);
        Pack().icecream_milk_count = 1;
        Open();
        TapAway("MergeGuide2");
        Run("until \"Tap here*\"\ntap seedBtn");
    }

    static Vec2 Point(BoardCell cell) { return OnScreen(Board().ItemRoot(), IceCreamScene::GetPoint(cell)); }
    // The short pass lets the drop settle, so that the next drag or check starts from a board at
    // rest.
    void Drag(BoardCell from, BoardCell to) {
        driver.Drag(Point(from), Point(to));
        Pass(0.15);
    }
};

TEST_F(IceCreamBoard, ARecordIsCheckedBeforeUse) {
    // The caller gives only the members of the object, and the doubled braces put the outer pair
    // around them: "version":5 becomes {"version":5}. Members left out keep the record's defaults,
    // which are valid, so each faulty case fails for the one thing it names.
    const auto isValid = [](std::string_view members) {
        return FromJson<Record>(fmt::format("{{{}}}", members)).IsValidBoardSave();
    };
    // Level 9 belongs to cloud order 6, as the sliding test shows, yet order 2 passes here: the
    // check does not demand that level and order agree.
    EXPECT_TRUE(isValid(R"("highestMergedLevel":9,"currentCloudOrder":2)"));
    // A queued item may name a cell only if that cell is out of play. {2, 1} is accepted at order
    // 6, whose lowest lines are closed, and refused below at the default order. Queued items
    // without a cell may repeat an id freely.
    EXPECT_TRUE(
        isValid(R"("currentCloudOrder":6,"removedElements":[{"row":2,"col":1,"id":"1"},{"id":"1"},{"id":"1"}])"));
    for (const char* faulty :
         {R"("version":5)", R"("seedSpawnCount":106)", R"("highestMergedLevel":0)", R"("currentCloudOrder":10)",
          R"("removedElements":[{"row":-1,"col":3,"id":"1"}])", R"("removedElements":[{"row":2,"col":1,"id":"1"}])",
          R"("elements":[{"row":0,"col":0}])", R"("elements":[{"row":0,"col":0,"id":"1"},{"row":0,"col":0,"id":"2"}])",
          R"("currentCloudOrder":6,"elements":[{"row":0,"col":1,"id":"1"}])"})
        EXPECT_FALSE(isValid(faulty)) << faulty;
}

TEST_F(IceCreamBoard, ADamagedSaveIsKeptAsideAndFaultyIdsAreSurvived) {
    // The expected errors are announced before the board opens, since loading the faulty ids is
    // what raises them.
    ExpectError("Ice cream item level error: box");
    ExpectError("Merge id error!!! x");
    Open({"box", "x", "212"});
    Run("tap autoBtn");
    // An id without a level is read as level 1 and saved back in full, so "box" becomes "box_1".
    EXPECT_EQ(Board().GetItem({0, 0})->GetSaveId(), "box_1");
    EXPECT_EQ(std::pair(Board().GetItem({2, 0})->curLevel, Board().GetItem({2, 0})->lockLv), std::pair(12, 2));
    Resources::Override("UI/icecream_merge/IcecreamBoxReward", "rubbish");
    ExpectError("UI/icecream_merge/IcecreamBoxReward");
    driver.Tap(Point({0, 0}));
    Pass(2);
    EXPECT_EQ(Board().GetItem({0, 0})->GetSaveId(), "box_1") << "a box that cannot pay stays";

    // Cut off in the middle of a value, as a torn write would leave it. The next launch has to set
    // the file aside under a new name and start a fresh board instead of failing.
    DataFolder::Write(Record::BoardSaveFileName, "{\"version\":");
    ExpectError("IceCreamBoard.save: parse error");
    KillAndReopen();
    EXPECT_TRUE(Files::Exists(DataFolder::Path("IceCreamBoard.save.damaged")));
    // The raw text is compared, which pins the names, the order and the first values of the fields
    // in the file, and not just what parsing makes of them.
    EXPECT_TRUE(
        Files::Read(DataFolder::Path(Record::BoardSaveFileName))
            .starts_with(R"({"version":6,"rowCount":7,"colCount":15,"highestMergedLevel":1,"currentCloudOrder":1,)"
                         R"("seedSpawnCount":1,"elements":[{"row":0,"col":1,"id":"1","level":1,"lockLevel":0})"));
}

// None of the first five drags may change anything: level 3 does not merge with a 203 or a 102,
// the empty cell {0, 2} is closed, a locked item does not move, and two seeds do not combine.
TEST_F(IceCreamBoard, ADropHonoursLocksAndClouds) {
    Open({"3", "102", "203", "103", "101", "seed", "seed"});
    const Ids before = SavedIds();
    Drag({0, 0}, {2, 0});
    Drag({0, 0}, {1, 0});
    Drag({0, 0}, {0, 2});
    Drag({1, 0}, {1, 1});
    Drag({5, 0}, {6, 0});
    EXPECT_EQ(SavedIds(), before);
    // The 3 meets the 103 and they become a free 4 in the target's cell. The merge also takes one
    // lock off its neighbour, 203 to 103, while the neighbouring 101 on the other side keeps its
    // last lock.
    Drag({0, 0}, {3, 0});
    EXPECT_EQ(SavedIds(), (Ids{"102", "103", "4", "101", "seed", "seed"}));
    // Two free items that do not merge trade places: the 4 goes to row 6 and the seed from there
    // to row 3.
    Drag({3, 0}, {6, 0});
    EXPECT_EQ(SavedIds(), (Ids{"102", "103", "seed", "101", "seed", "4"}));
}

TEST_F(IceCreamBoard, AutoMergeTakesTheLowestLevelAndLockedItemsFirst) {
    // Each pair holds the board before and after one tap, and an empty second list means that
    // nothing may change. In the second case the ones in rows 0 and 2 merge into row 2, which
    // leaves 3, 2, 1. In the third a free 1 goes to the 101 rather than to the other free 1. In
    // the last, two locked items, a 2 with a 202, and two pigs all fail to pair.
    const std::pair<Ids, Ids> cases[] = {{{"1", "2", "2"}, {"1", "3"}},
                                         {{"1", "3", "1", "1"}, {"3", "2", "1"}},
                                         {{"1", "1", "101"}, {"1", "2"}},
                                         {{"tool_1", "3", "3", "tool_1", "coin_1"}, {"3", "3", "tool_2", "coin_1"}},
                                         {{"101", "101", "2", "202", "pig_1", "pig_1"}, {}}};
    for (const auto& [before, after] : cases) {
        Open(before);
        Run("tap autoBtn\ntap closeBtn");
        EXPECT_EQ(SavedIds(), after.empty() ? before : after);
    }
}

TEST_F(IceCreamBoard, WhatFindsNoCellWaitsInTheQueue) {
    // Thirteen items leave one free cell. The first milk fills it, and the second tap is turned
    // down without spending anything, so 2 - 1 = 1 milk is left.
    Ids ids(13, "213");
    ids[0] = "pig_1";
    Pack().icecream_milk_count = 2;
    Open(ids, 4, 3);
    Run("tap seedBtn\nwait 0.7\ntap seedBtn\nexpect \"There is not enough space.\"");
    EXPECT_EQ(Pack().icecream_milk_count, 1);
    driver.Tap(Point({0, 0}));
    EXPECT_EQ(QueuedIds(), (Ids{"1", "1", "coin_1", "coin_1", "coin_2", "coin_2"}));
    // With no free cell, the queue's button must leave all six items waiting rather than drop any.
    Run("tap removeListBtn");
    EXPECT_EQ(QueuedIds().Count(), 6);
}

// The first tap spends the one milk, the tap in debug mode goes on to -1, and the third, with
// debug off again, gets the popup instead. That makes two ice creams and two rescue points.
TEST_F(IceCreamBoard, EachMilkEarnsARescuePointAndDebugModeLendsIt) {
    StartRescue();
    Pack().icecream_milk_count = 1;
    Open({}, 1);
    Run("tap seedBtn\nwait 0.3");
    Global().isDebug = true;
    Run("tap seedBtn\nwait 0.3");
    Global().isDebug = false;
    Run("tap seedBtn\nwait 0.5\nexpect MergeGuide1");
    EXPECT_EQ(Pack().icecream_milk_count, -1);
    EXPECT_EQ(SavedIds(), (Ids{"1", "1"}));
    EXPECT_EQ(RescuePoints(), 2);
}

TEST_F(IceCreamBoard, AMilksIceCreamsAreBoughtOnceWhateverAKillCuts) {
    // The writes of an ordinary tap, in their order, and what a kill right after each leaves: the milk, its ice
    // creams and its rescue point together, or none of them.
    // Killed before the tap's commit, or after each of its steps.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE(fmt::format("after {} steps", steps));
        StartRescue();
        Pack().icecream_milk_count = 1;
        Open({}, 1);
        DataFolder::StopWritingAfterWrites(steps);
        Run("tap seedBtn");
        const bool isCut = DataFolder::HasStoppedWriting();
        // With no write let through the tap leaves no trace. From the first write on, the relaunch
        // must find the whole purchase, even if the later writes never came.
        const int milk = steps == 0 ? 1 : 0, points = steps == 0 ? 0 : 1;
        const Ids iceCreams = steps == 0 ? Ids{} : Ids{"1"};
        KillAndReopen();
        EXPECT_EQ(Pack().icecream_milk_count, milk);
        EXPECT_EQ(SavedIds(), iceCreams);
        EXPECT_EQ(RescuePoints(), points);
        // Paid once: neither the next opening nor the next launch pays again.
        Run("tap closeBtn\nwait 1");
        KillAndReopen();
        EXPECT_EQ(Pack().icecream_milk_count, milk);
        EXPECT_EQ(RescuePoints(), points);
        Run("tap closeBtn\nwait 1");
        if (!isCut) break;
    }
}

TEST_F(IceCreamBoard, TapsUseItemsUpExactlyOnce) {
    const int coins = Coins();
    Open({"coin_3", "coin_4", "box_2", "seed"});
    // The coins are compared only after the kill, so the payment and the removal of the tapped
    // items must both have been saved by the taps themselves.
    for (const int row : {0, 1, 2}) driver.Tap(Point({row, 0}));
    KillAndReopen();
    EXPECT_EQ(Coins(), coins + 100 + 100);
    driver.Tap(Point({3, 0}));
    TapAway("show_icecream");
    EXPECT_EQ(SavedIds(), Ids{"coin_3"});
    EXPECT_EQ(OnDisk().seedSpawnCount, 2);
}

// Merging the two eights reaches level 9, which moves the board to cloud order 6 and takes its
// lowest lines out of play. The 9 and the 102 were on such a line and go to the queue; with two
// gifts that makes 4 items. The second round closes the board before the slide is over and must
// end in the same state after reopening.
TEST_F(IceCreamBoard, LevelNineSlidesTheBoardEvenWhenItIsClosedMeanwhile) {
    for (const bool closes : {false, true}) {
        Open({"8", "8", "102"}, 8);
        Run("tap autoBtn");
        if (closes) {
            Run("tap closeBtn\nwait 2");
            Open();
        }
        Pass(2);
        EXPECT_EQ(OnDisk().currentCloudOrder, 6);
        EXPECT_TRUE(QueuedIds().Contains("9") && QueuedIds().Contains("102"));
        EXPECT_EQ(QueuedIds().Count() + SavedIds().Count(), 4) << "with the two gifts";
        EXPECT_FLOAT_EQ(Board().ItemRoot()->WorldPosition().y * kCanvasPerWorld, 230 - 190);
        EXPECT_EQ(OpenPopups(), 0);
        Run("tap closeBtn");
    }
}

// The guide's pair is the item on {0, 1} and the one its milk puts on {0, 0}. A drag and an
// auto-merge in between must not take either away, or the hand would have nothing to show.
TEST_F(IceCreamBoard, TheGuidesPairStaysPutWhileItsFirstItemLands) {
    FollowTheGuideToTheSeed();
    // In the gap before the hand shows the drag.
    Drag({0, 1}, {1, 1});
    Run("tap autoBtn\nuntil \"Drag to merge*\"");
    ASSERT_TRUE(Board().GetItem({0, 0}) && Board().GetItem({0, 1}));
    EXPECT_EQ(Board().GetItem({0, 0})->GetSaveId(), Board().GetItem({0, 1})->GetSaveId());
}

TEST_F(IceCreamBoard, TheGuideLetsGoWhenItsPairIsGoneBeforeTheDrag) {
    FollowTheGuideToTheSeed();
    // Destroyed directly, since the guide blocks the ways a player has to remove the item. The
    // guide must then drop its mask as well, or the board would stay covered.
    Board().GetItem({0, 1})->Destroy();
    Run("wait 1.5\nexpect no \"Drag to merge*\"\nexpect no GuideMaskPanel");
}

/// The month's first visit, brought by the queue with its guide.
class IceCreamFirstVisit : public IceCreamBoard {
protected:
    // Runs after the base constructor and so undoes its index 1. The popup has to be in the queue
    // before Arrive() starts the walk through it.
    IceCreamFirstVisit() {
        Prefs::SetInt("icecreame_guide_index", 0);
        UIPopManager::AddPopListFirst(PopLayerName::IcecreamMerge);
        Arrive();
    }

    void Arrive() {
        UIPopManager::Init();
        Trigger(Event::UiPopEvent, PopUIData::Condistion::login);
        Step(3);
    }
    static bool IsOwed() { return UIPopManager::Owed() == List<PopLayerName>{PopLayerName::IcecreamMerge}; }
    /// The guided ice cream, on the guide's cell.
    static int GuidedIceCreams() {
        // Counted in the save file, so it also works after a relaunch, while no board is open.
        const List<ElementData> elements = OnDisk().elements;
        return static_cast<int>(std::ranges::count_if(
            elements, [](const ElementData& element) { return element.row == 0 && element.col == 0; }));
    }
    void TapTheGuidedMilk() {
        TapAway("MergeGuide2");
        Run("until \"Tap here*\"\ntap seedBtn\nwait 1");
    }
};

TEST_F(IceCreamFirstVisit, AGuideCutOffBeforeItsMilkComesBackThroughTheQueue) {
    // Killed, then quit, with the guide's rules on the board, and then with its pointer at the milk.
    for (const bool kill : {true, false}) {
        Run("until MergeGuide2");
        Relaunch(kill);
        EXPECT_TRUE(IsOwed()) << kill;
        Arrive();
        Run("until MergeGuide2");
    }
    TapAway("MergeGuide2");
    Run("until \"Tap here*\"");
    Relaunch(true);
    EXPECT_TRUE(IsOwed());
    Arrive();
    TapTheGuidedMilk();
    EXPECT_FALSE(UIPopManager::Owed().Contains(PopLayerName::IcecreamMerge));
    Relaunch(true);
    EXPECT_EQ(Pack().icecream_milk_count, 0);
    EXPECT_EQ(GuidedIceCreams(), 1);
    Arrive();
    Run("wait 1\nexpect no MergeIceCreamScene");
}

TEST_F(IceCreamFirstVisit, TheGuidesIceCreamIsGivenOnceWhateverAKillCuts) {
    // A kill before the guided tap's commits or after each of their steps: the milk is spent with the guide's ice cream
    // or not at all, and the guide is over only once both are, and owed by the queue until it is over.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE(fmt::format("after {} steps", steps));
        TapAway("MergeGuide2");
        Run("until \"Tap here*\"");
        DataFolder::StopWritingAfterWrites(steps);
        Run("tap seedBtn\nwait 1");
        // Read before the relaunch, so that it tells of this round's writes only.
        const bool isCut = DataFolder::HasStoppedWriting();
        Relaunch(true);
        // As the map's entry does.
        IceCreamScene::PayOwed();
        const int milk = Pack().icecream_milk_count;
        const bool isDue = IceCreamScene::IsGuideDue();
        // One milk makes one ice cream, so the two always add up to 1: milk 1 means none on the
        // cell, milk 0 means one.
        EXPECT_EQ(GuidedIceCreams(), 1 - milk);
        EXPECT_TRUE(isDue || milk == 0);
        EXPECT_TRUE(IsOwed() || !isDue);
        // The guide that comes again makes its ice cream if it is missing, and else gives nothing more.
        Arrive();
        // A guide that is still due with its milk spent has its ice cream already. It shows its
        // rules again but must not ask for another tap.
        if (isDue) {
            if (milk == 1) {
                TapTheGuidedMilk();
            } else {
                TapAway("MergeGuide2");
                Run("wait 1\nexpect no \"Tap here*\"");
            }
            Run("tap closeBtn");
        }
        Relaunch(true);
        EXPECT_EQ(GuidedIceCreams(), 1);
        EXPECT_EQ(Pack().icecream_milk_count, 0);
        EXPECT_FALSE(IceCreamScene::IsGuideDue());
        EXPECT_TRUE(UIPopManager::Owed().empty());

        // A new month's first visit.
        PackManager::ResetIcecreamData();
        Prefs::SetInt("icecreame_guide_index", 0);
        UIPopManager::AddPopListFirst(PopLayerName::IcecreamMerge);
        Arrive();
        if (!isCut) break;
    }
}

// A merge to level 6 brings up the pass a moment later. If the board is closed first, the pass
// must not appear over whatever screen follows.
TEST_F(IceCreamBoard, OnlyAnOpenBoardOpensThePass) {
    Open({"5", "5"}, 5);
    Run("tap autoBtn\ntap closeBtn\nwait 2\nexpect no IceCreamShop");
    Open({"5", "5"}, 5);
    Run("tap autoBtn\nuntil IceCreamShop");
}

TEST_F(IceCreamBoard, ThePassPaysEachClaimAtOnce) {
    using IceCreamPass::Track;
    const int coins = Coins();
    Open({}, 1);
    Run("tap shopBtn\nwait 0.5\ntap \"Unlock\"\nexpect shopBtn/dotObj");
    // At score 1 the first row is reachable on both tracks, and unlocking makes the premium one
    // count too, hence 2.
    EXPECT_EQ(Board().Find<Text>("Root/bar/shopBtn/dotObj/numText")->text, "2");
    Run("tap \"Claim\"\ntap \"Claim\"\nexpect no \"Claim\"");
    // Row 6 needs a score of 7 and row 7 a score of 8, so the first claim succeeds and the second
    // does not. Seven rows on two tracks make 14 rewards, of which the two from the buttons and
    // this one are taken.
    Pack().icecream_total_score = 7;
    EXPECT_TRUE(IceCreamPass::Claim(Track::Free, 6));
    EXPECT_FALSE(IceCreamPass::Claim(Track::Premium, 7));
    Step();
    KillAndReopen();
    EXPECT_FALSE(IceCreamPass::Claim(Track::Free, 6));
    EXPECT_EQ(Coins(), coins + 120);
    EXPECT_EQ(QueuedIds(), Ids{"1"});
    EXPECT_EQ(IceCreamPass::CountWaiting(), 14 - 3);
}

TEST_F(IceCreamBoard, TheGrandPrizeSurvivesAKillAndComesOnce) {
    const int coins = Coins();
    Open({"12", "12"}, 12);
    Run("tap autoBtn\nwait 1");
    // Killed with the prize shown but not taken. It must not have paid yet, and it must be offered
    // again at the next opening.
    KillAndReopen();
    EXPECT_EQ(Coins(), coins);
    TapAway("Reward");
    KillAndReopen();
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(IceCreamBoard, TheGrandPrizeIsPaidOnceWhateverAKillCutsItsClaim) {
    // The files of the claim's commit: a kill after either puts the whole commit in place, or, with its journal torn,
    // leaves the prize to its popup.
    for (const char* file : {"prefs.json", "GameConfig.save"}) {
        SCOPED_TRACE(file);
        const int coins = Coins();
        Open({"12", "12"}, 12);
        Run("tap autoBtn\nwait 1");
        DataFolder::StopWritingAfter(file);
        TapAway("Reward");
        ASSERT_TRUE(DataFolder::HasStoppedWriting());
        KillAndReopen();
        Pass(1);
        // Depending on the cut, the prize has already been paid at the relaunch or its popup is
        // back. The tap therefore has to do no harm when there is nothing to dismiss.
        TapAway("Reward");
        KillAndReopen();
        EXPECT_EQ(Coins(), coins + 1000);
        Pass(1);
        EXPECT_EQ(OpenPopups(), 0);
        Run("tap closeBtn\nwait 1");
    }
}

/// Uses what can be tapped, the free track, the auto-merge, the queue and the milk, and never drags.
class IceCreamMonth : public IceCreamBoard, public testing::WithParamInterface<int> {
protected:
    void CollectEverything() {
        for (const Ref<IceCreamItem>& item : Board().Items()) Board().HandleItemDoubleClick(item);
        for (int row = 0; row < IceCreamRules::kTopLevel; ++row) IceCreamPass::Claim(IceCreamPass::Track::Free, row);
        // The pass opens by itself when a new level is reached and would stay in front of the
        // board, so it is closed before play goes on.
        if (const auto pass = Global().UIRoot->Find<BaseUI>("IceCreamShop(Clone)")) pass->OnCloseEvent();
        TapAway("show_icecream");
        TapAway("Reward");
    }
};

TEST_P(IceCreamMonth, TenEasyWinsADayReachTheTopInFebruary) {
    constexpr int kMilk = 13 * 10;
    Random::Seed(GetParam());
    Time::SetScale(40);
    Pack().icecream_milk_count = kMilk;
    Open();
    // A turn uses the cheapest means first: merges until none is left, then the queue, and a milk
    // only when both have nothing to give. The turn limit ends a game that makes no more progress.
    for (int turn = 0; Board().State().highestMergedLevel < IceCreamRules::kTopLevel; ++turn, Step(2)) {
        ASSERT_LT(turn, 2000) << "stuck at level " << Board().State().highestMergedLevel;
        CollectEverything();
        bool merged = false;
        while (Board().TryAutoCombineLowestLevel()) merged = true;
        if (merged) continue;
        if (!Board().State().removedElements.empty()) {
            Board().OnRemoveListEvent();
        } else {
            ASSERT_GT(Pack().icecream_milk_count, 0) << "at level " << Board().State().highestMergedLevel;
            Board().OnSeedEvent();
        }
    }
    RecordProperty("milk", kMilk - Pack().icecream_milk_count);
    // 130 / 3 is 43, so at most 42 may be left and at least 88 must have been used, which at ten a
    // day is more than eight days.
    EXPECT_LT(Pack().icecream_milk_count, kMilk / 3) << "it should last more than a week";
}
INSTANTIATE_TEST_SUITE_P(Seeds, IceCreamMonth, testing::Values(1, 2));

}  // namespace
}  // namespace vireo
