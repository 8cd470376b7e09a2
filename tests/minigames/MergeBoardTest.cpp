/*
 * Exercises the merge board with its boxes, orders, locked items, shop and guide, mostly by
 * leaving or killing the game at an awkward moment and checking what the next opening finds. The
 * fixture fills the saved configuration, writes it and then makes the scene, which builds itself
 * from that data. The board has 7 rows by 9 columns, 63 cells, with column 8 at the top. An id
 * such as "10003" is kind 1 at level 3. The booking tests rely on a box or an order being saved at
 * its tap, while the animation only shows it afterwards. MergeMonth plays the board to its end
 * with a simple strategy.
 */
#include <set>

#include "core/popup/UIPopManager.h"
#include "engine/base/Required.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "events/album/PasterManager.h"
#include "minigames/MinigameTest.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

using Ids = List<std::string>;

class MergeBoard : public MinigameTest {
protected:
    // The guide is marked as done, so that a test meets it only after setting guide_index itself.
    MergeBoard() {
        MergeManager::ResetAllData();
        Saved().guide_index = kGuideDone;
        PasterManager::Instance().openCardPack = false;
    }

    static MergeConfigData& Saved() { return MergeManager::GetMergeConfigData(); }
    static List<MergeShopStep> Shop() { return Required(Saved().shopLists, "the shop"); }
    static MergeControl& Board() { return *MergeControl::Instance(); }
    static Ref<MergeItem> At(int row, int col) { return Board().GetMergeItem({row, col}); }
    // A locked item sits in column 0, the bottom line, while Open() fills from column 8 downwards,
    // so the two stay apart unless the board is nearly full. It opens once it has received need
    // energy, and starts with none.
    static MergeData Locked(std::string id, int row, int need) { return {std::move(id), row, 0, need, 0, true}; }

    /// Of the unlocked items, in board order.
    static Ids FreeIds() {
        Ids ids;
        for (const Ref<MergeItem>& item : Board().Items()) {
            if (!item->isLocked) ids.push_back(item->mergeIdStr);
        }
        return ids;
    }

    void Open() {
        // Opening switches the card packs off, so a test that wants them must switch them on after
        // Open(), and again after each reopening.
        PasterManager::Instance().openCardPack = false;
        Instantiate("UI/merge/MergeScene", Global().UIRoot);
        Step(3);
    }
    /// Fills cells from the top left on.
    void Open(const Ids& ids, List<MergeData> others = {}) {
        Saved().dataList = std::move(others);
        // Seven items fill a line: index 7 goes to row 0 in column 8 - 1 = 7. The items in others
        // come first in the list and keep the cells they name.
        for (int i = 0; i < ids.Count(); ++i) Saved().dataList.push_back({ids[i], i % 7, 8 - i / 7});
        MergeManager::SaveData();
        Open();
    }
    void OpenWithRoom(int freeCells) { Open(Ids(63 - freeCells, "10008")); }
    void KillAndReopen() {
        Relaunch(true);
        Open();
    }

    static Vec2 Point(BoardCell cell) { return OnScreen(Board().Find("Root/boradRoot"), MergeControl::GetPoint(cell)); }
    void Drag(BoardCell from, BoardCell to) { driver.Drag(Point(from), Point(to)); }
    // Tapping the item brings up the sell panel, and the button can be tapped only while that
    // panel is there. If the item takes no taps, the second step fails with an Error, which one
    // test relies on.
    void Sell(BoardCell cell) {
        driver.Tap(Point(cell));
        Run("tap sellBtn");
    }
};

TEST_F(MergeBoard, BoxesKeepToTheirBandsAndLevels) {
    // Each pair holds the kinds opened on top of the first two and the kinds that boxes may then
    // drop. Opening 3 alone adds nothing, 4 alone adds 4, and both together add both; 6 without 5
    // adds nothing either.
    const std::pair<List<int>, std::set<int>> cases[] = {
        {{}, {1, 2}}, {{3}, {1, 2}}, {{4}, {1, 2, 4}}, {{3, 4, 6}, {1, 2, 3, 4}}, {{3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}};
    for (const auto& [open, dropping] : cases) {
        MergeManager::ResetAllData();
        for (const int kind : open) MergeManager::OpenKind(kind);
        std::set<int> kinds;
        // With 500 draws a kind that can drop is all but certain to turn up, so the set can be
        // compared for equality and catches a missing kind as well as an unwanted one.
        for (int draw = 0; draw < 500; ++draw) {
            const MergeId id = MergeManager::GetSeedElement();
            kinds.insert(id.kind);
            ASSERT_LE(id.level, id.IsRare() ? 2 : 3);
        }
        EXPECT_EQ(kinds, dropping);
    }
}

TEST_F(MergeBoard, OrdersAskOnlyForWhatIsWithinReach) {
    for (int draw = 0; draw < 300; ++draw) {
        const Ids ids = MergeManager::DrawOrder(1, 3).mergeIds;
        ASSERT_EQ(ids[0], "10003");
        ASSERT_LE(ids.Count(), 2) << "no third kind is open";
        // The ids all have five digits, so comparing them as text orders them like numbers.
        ASSERT_TRUE(ids.back() == "10003" || (ids.back() >= "20003" && ids.back() <= "20005"));
    }
    EXPECT_EQ(MergeManager::GetOrderLevel(5), 2);
    MergeManager::UpdateLevel({1, 8});
    // Orders for one item may reach higher than those for several, so the two are gathered apart.
    // The sets are sorted, and their last element is the highest level asked for: 8 alone, 6 in
    // company.
    std::set<std::string> alone, inCompany;
    for (int draw = 0; draw < 500; ++draw) {
        const Ids ids = MergeManager::DrawOrder(1, 1).mergeIds;
        (ids.Count() == 1 ? alone : inCompany).insert(ids[0]);
    }
    EXPECT_EQ(*alone.rbegin(), "10008");
    EXPECT_EQ(*inCompany.rbegin(), "10006");
}

TEST_F(MergeBoard, ADropMergesMovesSwapsOrSnapsBack) {
    // The row reads 10001, 10001, 60006, 60006, 20001, with a locked 20001 in the bottom left
    // cell. Only the first of the next four drags does anything: two 60006 do not merge, a locked
    // twin accepts no item, and column 10 lies above the board.
    Open({"10001", "10001", "60006", "60006", "20001"}, {Locked("20001", 0, 50)});
    Drag({0, 8}, {1, 8});
    Drag({2, 8}, {3, 8});
    Drag({4, 8}, {0, 0});
    Drag({4, 8}, {4, 10});
    EXPECT_EQ(FreeIds(), (Ids{"10002", "60006", "60006", "20001"}));
    // A swap: the 20001 goes to row 1 and the 10002 from there to row 4. The pass lets both arrive
    // before the 10002 is dragged on to the empty cell {6, 3}.
    Drag({4, 8}, {1, 8});
    Pass(0.4);
    Drag({4, 8}, {6, 3});
    Drag({0, 0}, {1, 1});
    // Closing the board saves it. A plain move is not saved by itself, so without this the kill
    // would undo the last drags.
    Run("tap closeBtn");
    KillAndReopen();
    EXPECT_EQ(At(1, 8)->mergeIdStr, "20001");
    EXPECT_EQ(At(6, 3)->mergeIdStr, "10002");
    EXPECT_TRUE(At(0, 0)->isLocked);
}

// One tap merges both pairs of 20001 but does not go on to merge the results, which takes a second
// tap. The 10003 pair is never touched, because an order asks for it.
TEST_F(MergeBoard, AutoMergeTakesOneStepAndSparesWhatIsOrdered) {
    Open({"20001", "20001", "20001", "20001", "10003", "10003", "10008", "10008"});
    Run("tap autoBtn\nwait 0.4");
    EXPECT_EQ(FreeIds(), (Ids{"20002", "20002", "10003", "10003", "10008", "10008"}));
    Run("wait 3.2\ntap autoBtn\nwait 0.4");
    EXPECT_EQ(FreeIds(), (Ids{"20003", "10003", "10003", "10008", "10008"}));
}

TEST_F(MergeBoard, EnergyGoesToTheCheapestAndOverflows) {
    // Selling the 10004 gives 6 energy. The item that needs 2 is served first, although it is not
    // the first in the list, and the remaining 4 go to the one that needs 10.
    Open({"10004"}, {Locked("10001", 0, 10), Locked("40001", 1, 2)});
    Sell({0, 8});
    EXPECT_EQ(At(0, 0)->curEnergy, 4);
    // Before the unlock has been shown.
    KillAndReopen();
    Pass(1.5);
    KillAndReopen();
    // Freeing the first item of kind 4 also brings a third order, for that kind, and both must
    // survive a kill that came before the unlock was shown.
    EXPECT_EQ(FreeIds(), Ids{"40001"});
    ASSERT_EQ(Saved().order_datas.Count(), 3);
    EXPECT_EQ(Saved().order_datas[2].mergeIds, Ids{"40003"});
}

TEST_F(MergeBoard, ABoxWaitsForRoomAndAlwaysYieldsTen) {
    // Of the 9 free cells one holds the box itself, so 8 of its ten items come out and seedCount
    // is 8. While that box waits, the second tap must not spend another, and one stays in stock.
    Saved().mergeBoxNum = 2;
    OpenWithRoom(9);
    Run("tap boxBtn\ntap closeBtn\nwait 1.4\ntap boxBtn");
    EXPECT_EQ(std::tuple(Saved().hasSeed, Saved().seedCount, Saved().mergeBoxNum), std::tuple(true, 8, 1));
    KillAndReopen();
    // The sale frees one cell for the ninth item, and the tenth takes the cell of the box: 54 - 1
    // + 10 = 63, a full board without a box.
    Sell({0, 8});
    Pass(0.8);
    EXPECT_EQ(Board().Items().Count(), 63);
    EXPECT_FALSE(Saved().hasSeed || FreeIds().Contains("seed"));
    Run("tap boxBtn");
    EXPECT_EQ(Saved().mergeBoxNum, 1) << "a full board spends nothing";
}

TEST_F(MergeBoard, AKillDuringAReleaseLosesNothing) {
    for (const double seconds : {0.0, 0.4, 0.7, 1.3}) {
        Saved().mergeBoxNum = 1;
        Open({"10001", "10001", "10008"});
        Run("tap boxBtn");
        // A merge saves the board while the box is in the air.
        Board().CombineItem(At(0, 8), At(1, 8));
        Board().AutoJumpElement();
        // The calls above bypass the buttons, so a frame is run before the wait, which is zero in
        // the first round.
        Step();
        Pass(seconds);
        KillAndReopen();
        Pass(1);
        // The merge turns three items into two, and the box adds ten.
        EXPECT_EQ(FreeIds().Count(), 12) << seconds;
        EXPECT_EQ(Saved().mergeBoxNum, 0);
        Run("tap closeBtn");
    }
}

TEST_F(MergeBoard, ABoxBooksItsItemsAndTheirCellsAtItsTap) {
    struct Case {
        const char* name;
        int room;
        bool isGuided;
    };
    for (const Case& c : {Case{"all fit", 20, false}, Case{"some wait", 5, false}, Case{"the guide's", 20, true}}) {
        std::string alone;
        for (const bool kills : {false, true}) {
            // The same seed is set for both rounds, so the box draws the same items and the two
            // saves can be compared as text.
            Random::Seed(3);
            Saved().guide_index = c.isGuided ? kGuideUnseen : kGuideDone;
            Saved().mergeBoxNum = 1;
            Saved().hasSeed = false;
            OpenWithRoom(c.room);
            Run("tap boxBtn");
            // Killed in the frame of the tap, before the box has even landed.
            if (!kills) Pass(1.5);
            KillAndReopen();
            EXPECT_EQ(Saved().mergeBoxNum, 0) << c.name;
            if (kills) {
                // The first round of each case lets the box finish and the second is cut in the
                // frame of its tap. Equal text means that contents, cells and counters were all
                // settled by the tap.
                EXPECT_EQ(ToJson(Saved()), alone) << c.name;
            }
            alone = ToJson(Saved());
            Run("tap closeBtn");
        }
    }
}

TEST_F(MergeBoard, AnOpenedBoxIsCountedOnceWhateverAKillCutsItsTap) {
    // A kill right after each write of the tap, in turn: the box is counted with its opening or neither is.
    const auto opened = [] { return Prefs::GetInt(MergeManager::kOpenedBoxesPref); };
    // Counts the rounds that really were cut. Without the check at the end, a tap that wrote
    // nothing would leave the loop at once and the test would pass having proved nothing.
    int cut = 0;
    for (int writes = 1; writes < 20; ++writes) {
        Prefs::SetInt(MergeManager::kOpenedBoxesPref, 3);
        Saved().mergeBoxNum = 2;
        OpenWithRoom(20);
        DataFolder::StopWritingAfterWrites(writes);
        Run("tap boxBtn");
        if (!DataFolder::HasStoppedWriting()) break;
        ++cut;
        KillAndReopen();
        const bool isTaken = Saved().mergeBoxNum == 1;
        // The stock tells which side of the commit the kill fell on: 1 means the box was taken,
        // and then the count must be 4 and the board must hold its 43 items and ten more.
        EXPECT_EQ(opened(), isTaken ? 4 : 3) << writes << " writes";
        EXPECT_EQ(FreeIds().Count(), isTaken ? 43 + 10 : 43) << writes << " writes";
        // Counted once: neither the next launch nor the next box counts it again.
        KillAndReopen();
        // The second box fits too, even after a first one: 20 free cells are just enough for two
        // times ten items.
        Pass(1.5);
        Run("tap boxBtn");
        EXPECT_EQ(opened(), isTaken ? 5 : 4) << writes << " writes";
        Pass(1.5);
        Run("tap closeBtn");
    }
    EXPECT_GE(cut, 2) << "the board's write and the count's";
}

TEST_F(MergeBoard, AnItemOnItsWayOutOfTheBoxTakesNoDrop) {
    Saved().mergeBoxNum = 1;
    OpenWithRoom(12);
    // The cells that were free before the tap and are not free after it are the ones booked for
    // the box's items, even while they still look empty.
    List<BoardCell> booked = Board().GetEmptyVec();
    Run("tap boxBtn");
    for (const BoardCell cell : Board().GetEmptyVec()) booked.Remove(cell);
    ASSERT_EQ(booked.Count(), 10) << "the box's cell is its last item's";
    // Cell 0 may be the box's own, which would test something else, so the next one is taken in
    // that case.
    const BoardCell target = At(booked[0].x, booked[0].y)->isSeed ? booked[1] : booked[0];
    Drag({0, 8}, target);
    Pass(1.5);
    EXPECT_EQ(At(0, 8)->mergeIdStr, "10008");
    EXPECT_NE(At(target.x, target.y)->mergeIdStr, "10008");
    // 63 - 12 = 51 items were there and ten came, so the refused drop has lost none.
    EXPECT_EQ(FreeIds().Count(), 61);
}

TEST_F(MergeBoard, AnOrderIsPaidOnceWheneverTheBoardIsLeft) {
    // The same moments are tried with a kill and with the close button, since leaving in an
    // orderly way must not pay a second time or take back what the tap has booked.
    for (const bool kills : {false, true}) {
        for (const double seconds : {0.0, 0.1, 0.52, 0.62, 1.0}) {
            Saved().order_datas = {{{"10003"}}, {{"20003"}}};
            StartRescue();
            Open({"10003"}, {Locked("10001", 0, 100)});
            Run("tap \"Give\"");
            // The tap books it all: a kill while its items fly to the card keeps it.
            Pass(seconds);
            if (!kills) Run("tap closeBtn");
            KillAndReopen();
            EXPECT_TRUE(FreeIds().empty()) << seconds;
            // The locked item needs 100 so that it stays locked and keeps the order's energy where
            // it can be read.
            EXPECT_EQ(At(0, 0)->curEnergy, 12) << seconds;
            EXPECT_EQ(RescuePoints(), 1) << seconds;
            EXPECT_EQ(Saved().order_datas.Count(), 2);
            Run("tap closeBtn");
        }
    }
}

// The order completed as the last step of the guide ends the guide and earns nothing. The next one
// is an ordinary order and earns the point.
TEST_F(MergeBoard, TheGuidesOrderEarnsNoRescuePoint) {
    StartRescue();
    Saved().guide_index = kGuideOrderReady;
    Open({"10003", "20003"});
    Run("tap \"Give\"\nwait 1");
    EXPECT_EQ(std::pair(Saved().guide_index, RescuePoints()), std::pair(int{kGuideDone}, 0));
    Run("tap \"Give\"\nwait 1");
    EXPECT_EQ(RescuePoints(), 1);
}

TEST_F(MergeBoard, NothingMovesWhileAnOrderIsCompleted) {
    Open({"10003", "20001", "20001"});
    Run("tap \"Give\"\ntap autoBtn");
    Drag({1, 8}, {2, 8});
    // The items take no taps meanwhile, so the sell panel cannot come up; nor may it sell when it does.
    EXPECT_THROW(Sell({1, 8}), Error);
    Board().ShowMergeSell(At(1, 8));
    Board().OnSellEvent();
    Pass(1);
    EXPECT_EQ(FreeIds(), (Ids{"20001", "20001"}));
}

TEST_F(MergeBoard, EachCardKeepsToItsOrderWhileAnotherComesIn) {
    // The orders are set by hand so that the 10003 completes the first card, while the 40003 fits
    // only the order that opening kind 4 brings in.
    Saved().order_datas = {{{"10003"}}, {{"20003"}}};
    Open({"10003", "40003"});
    // Between the booking and the new card's coming.
    Run("tap \"Give\"\nwait 0.6");
    MergeManager::OpenKind(4);
    Trigger(Event::UnlockNewOrder, 4);
    Pass(1);
    const auto& cards = Board().Orders()->Cards();
    ASSERT_EQ(cards.Count(), 3);
    for (int i = 0; i < cards.Count(); ++i)
        EXPECT_EQ(cards[i]->GetOrderData().mergeIds, Saved().order_datas[i].mergeIds) << i;
    const Ids first = Saved().order_datas[0].mergeIds;
    ASSERT_TRUE(cards[2]->IsComplete()) << "the new order's item is on the board";
    // Completing the third card must touch that order alone. If cards and saved orders had shifted
    // against each other, the first order would have changed instead.
    cards[2]->OnCompleteEvent();
    Pass(1);
    EXPECT_TRUE(FreeIds().empty());
    EXPECT_EQ(Saved().order_datas[0].mergeIds, first);
}

TEST_F(MergeBoard, AnItemMovedWhileABoxIsInTheAirKeepsItsNewCell) {
    Saved().mergeBoxNum = 1;
    OpenWithRoom(11);
    // The ten items book ten of the 11 free cells, so exactly one is left, and the drag goes
    // there.
    Run("tap boxBtn");
    const BoardCell free = Board().GetEmptyVec()[0];
    Drag({0, 8}, free);
    Pass(1.5);
    EXPECT_EQ(At(free.x, free.y)->mergeIdStr, "10008");
    EXPECT_EQ(Board().Items().Count(), 62);
    // All 52 fillers are still there, none overwritten by a landing item. A box gives nothing
    // above level 3, so it cannot have added a 10008.
    EXPECT_EQ(std::ranges::count(FreeIds(), "10008"), 52);
    EXPECT_FALSE(Saved().hasSeed);
}

TEST_F(MergeBoard, ContinueSavesTheBoardBeforeItGoes) {
    Saved().mergeBoxNum = 0;
    Open({"10001"});
    // A plain move waits for the next save.
    Drag({0, 8}, {3, 4});
    Run("tap boxBtn\nwait 0.5\ntap continueBtn\nuntil StartLayer");
    KillAndReopen();
    ASSERT_TRUE(At(3, 4));
    EXPECT_EQ(At(3, 4)->mergeIdStr, "10001");
}

TEST_F(MergeBoard, ARewardBoxPaysOnceAndAnEmptiedBoardStaysEmpty) {
    const int coins = Coins();
    Open({"10004"}, {Locked("box_02", 0, 3)});
    // The sale gives more than the 3 energy the reward box needs, so it opens at once.
    Sell({0, 8});
    Run("until boxreward1");
    Trigger(Event::SaveMergeData);
    KillAndReopen();
    Run("until boxreward1");
    TapAway("boxreward1");
    KillAndReopen();
    Pass(2);
    EXPECT_EQ(Coins(), coins + 80);
    // A board emptied by play must not be taken for one that was never laid out, or reopening
    // would fill it again.
    EXPECT_TRUE(Board().Items().empty());
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(MergeBoard, ARewardBoxIsGoneOnceItsCardPackIsDrawn) {
    for (const bool kills : {true, false}) {
        PasterManager::ResetData();
        const int coins = Coins();
        Open({"10004"}, {Locked("box_01", 0, 3)});
        // Has to come after Open(), which switches the packs off. The packs must be on when the
        // sale opens the reward box.
        PasterManager::Instance().openCardPack = true;
        Sell({0, 8});
        Run("until boxreward1");
        TapAway("boxreward1");
        Run("expect PasterReward");
        // In the first round the game is killed while the drawn cards are still on show. Cards and
        // coins must be there all the same, and the box gone.
        if (!kills) TapAway("PasterReward");
        KillAndReopen();
        Pass(2);
        EXPECT_GT(PasterManager::GetPasterTotalCount(), 0);
        EXPECT_EQ(Coins(), coins + 50);
        EXPECT_TRUE(Board().Items().empty());
        Run("tap closeBtn");
    }
}

TEST_F(MergeBoard, OnlyDebugModeRefillsTheBoxes) {
    for (const bool isDebug : {false, true}) {
        Global().isDebug = isDebug;
        Saved().mergeBoxNum = 0;
        Open({"10001"});
        Run("tap boxBtn\nwait 0.5\nexpect MergeGuide1");
        KillAndReopen();
        EXPECT_EQ(Saved().mergeBoxNum, isDebug ? 50 : 0);
        Run("tap closeBtn");
    }
}

TEST_F(MergeBoard, APopSwellsAnItemAndLetsItBack) {
    Open({"10001"});
    At(0, 8)->PopAction();
    Pass(0.1);
    EXPECT_GT(At(0, 8)->Scale().x, 1.1f);
    Pass(0.2);
    EXPECT_FLOAT_EQ(At(0, 8)->Scale().x, 1);
}

TEST_F(MergeBoard, TheShopKeepsItsStockForTheDay) {
    MergeManager::OpenKind(5);
    // Set low on purpose: the price of a refresh is 200, so what is left after the purchase is
    // known to be too little for much else.
    SaveManager::GetWalletData().coin = 210;
    OpenWithRoom(1);
    // The first purchase fills the only free cell. The second must be turned down without taking
    // coins.
    Run("tap shopBtn\nwait 0.5\ntap buyBtn\nwait 0.2\ntap buyBtn\nexpect \"There is not enough space.\"");
    const std::string offer = ToJson(Shop());
    const int coins = Coins();
    EXPECT_EQ(Shop().Count(), 4) << "kind 5 has one level to offer";
    EXPECT_LT(coins, 210);

    KillAndReopen();
    Run("tap shopBtn\nwait 0.5");
    // Compared as text, so a relaunch may neither draw new goods nor forget what has been bought.
    EXPECT_EQ(ToJson(Shop()), offer);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Board().HasEmptyCell());

    // Exactly the price of a refresh, which leaves 0 coins. The kill straight after it shows that
    // payment and new stock are saved together.
    SaveManager::GetWalletData().coin = 200;
    Run("tap refreshBtn");
    KillAndReopen();
    EXPECT_EQ(Coins(), 0);
    EXPECT_NE(ToJson(Shop()), offer);

    MergeManager::OpenKind(4);
    // With no coins left the refresh cannot be paid, and the button leads to the coin shop
    // instead.
    Run("tap shopBtn\nwait 0.5\ntap refreshBtn\nuntil ShopLayer");
    EXPECT_EQ(Shop().Count(), 6);
}

TEST_F(MergeBoard, ARepeatedGuideKeepsTheItemsInItsWay) {
    Saved().guide_index = kGuideUnseen;
    // The guide needs certain cells for its pair, and old items stand on them. They have to be
    // moved and not replaced: 4 + 3 = 7 items, with the guide's 10002 now on {2, 8}.
    Open({"10005", "10006", "10007", "10008"});
    Run("until \"Open the box*\"\ntap boxBtn\nuntil \"Merge two*\"");
    EXPECT_EQ(FreeIds().Count(), 7);
    EXPECT_EQ(At(2, 8)->mergeIdStr, "10002");
}

TEST_F(MergeBoard, TheGuideWaitsForThePopupInFrontOfTheBoard) {
    Saved().guide_index = kGuideUnseen;
    Saved().mergeBoxNum = 0;
    Open({"10005"});
    // Out of boxes before the guide has begun: it must not lift the box button over the popup.
    const Vec2 box = Screen::FromWorld(Board().Find("Root/topRoot/boxPanel/boxBtn")->WorldPosition());
    Run("tap boxBtn\nwait 1\nexpect MergeGuide1\nexpect no \"Open the box*\"");
    driver.Tap(box);
    Pass(0.5);
    EXPECT_EQ(OpenPopups(), 0) << "the tap falls on the popup's backdrop, which closes it";
    Run("until \"Open the box*\"");
}

TEST_F(MergeBoard, TheMonthsPopupIsSeenOnceTheBoardsLayoutIsOnDisk) {
    MergeManager::SaveData();
    UIPopManager::AddPopListFirst(PopLayerName::Merge);
    UIPopManager::Init();
    Trigger(Event::UiPopEvent, PopUIData::Condistion::login);
    Run("wait 1\nexpect MergeScene");
    // Read before the relaunch, as the number to find again on disk.
    const int64_t items = Saved().dataList.Count();
    // Laid out as it opens, with its orders, in one frame: a kill after it finds the whole board, and no popup owed.
    Relaunch(true);
    EXPECT_GT(items, 0);
    EXPECT_EQ(Saved().dataList.Count(), items);
    EXPECT_TRUE(UIPopManager::Owed().empty());
    UIPopManager::Init();
    Trigger(Event::UiPopEvent, PopUIData::Condistion::login);
    Run("wait 1\nexpect no MergeScene");
}

TEST_F(MergeBoard, TheMonthsPopupOverABoardThePlayerHasLaidOutIsSeenAsItOpens) {
    // The board is opened and closed before the queue is walked, so the popup meets a board that
    // is already built and has nothing to lay out. The debt must then be settled by the opening
    // itself.
    MergeManager::SaveData();
    UIPopManager::AddPopListFirst(PopLayerName::Merge);
    Open();
    Run("tap closeBtn\nwait 0.5");
    ASSERT_TRUE(Saved().IsBuilt());
    UIPopManager::Init();
    Trigger(Event::UiPopEvent, PopUIData::Condistion::login);
    Run("wait 1\nexpect MergeScene");
    EXPECT_TRUE(UIPopManager::Owed().empty());
}

TEST_F(MergeBoard, TheMonthsOpeningIsOwedUntilTheGuidesBoxIsOpenedOrTheBoardIsLeft) {
    const auto walk = [] {
        UIPopManager::Init();
        Trigger(Event::UiPopEvent, PopUIData::Condistion::login);
    };
    struct Case {
        const char* name;
        int boxes;
        const char* onTheBoard;
        bool isKilled;
        bool isOwed;
    };
    // A box still to be opened keeps the visit owed, whether the game was killed or quit. Opening
    // it, or leaving through the button that goes to win one, settles the visit.
    for (const Case& c :
         {Case{"killed as the guide points at the box", 1, "", true, true},
          Case{"quit as the guide points at the box", 1, "", false, true},
          Case{"killed in the frame of the guide's box", 1, "tap boxBtn", true, false},
          Case{"left for a level to win a box", 0, "tap boxBtn\nwait 0.5\ntap continueBtn", true, false}}) {
        MergeManager::ResetAllData();
        Saved().guide_index = kGuideUnseen;
        Saved().mergeBoxNum = c.boxes;
        UIPopManager::AddPopListFirst(PopLayerName::Merge);
        walk();
        Run("until \"Open the box*\"");
        ASSERT_TRUE(Saved().IsBuilt()) << c.name;
        Run(c.onTheBoard);
        Relaunch(c.isKilled);
        // A board laid out on disk is not the month's opening seen while its guide has not had its box.
        EXPECT_EQ(UIPopManager::Owed().Contains(PopLayerName::Merge), c.isOwed) << c.name;
        walk();
        Run("wait 1");
        // Nothing is owed, so walking the queue must not bring the board up again, and the rest of
        // the round does not apply.
        if (!c.isOwed) {
            EXPECT_FALSE(Global().UIRoot->Find("MergeScene(Clone)")) << c.name;
            continue;
        }
        Run("until \"Open the box*\"\ntap boxBtn\nwait 1.5\ntap closeBtn\nwait 0.5");
        EXPECT_EQ(Saved().mergeBoxNum, 0) << c.name;
        EXPECT_EQ(Saved().seedCount, 3) << c.name << ": the guide's three items";
        EXPECT_TRUE(UIPopManager::Owed().empty()) << c.name;
    }
}

TEST_F(MergeBoard, DamagedFilesAreNamedAndSurvived) {
    // Overwritten behind the game's back, so the damage is noticed only at the relaunch, which
    // must name the file and keep it under another name.
    DataFolder::Write(MergeManager::kFileName, "rubbish");
    ExpectError("MergeConfigs.save");
    Relaunch(true);
    Resources::Override("UI/merge/merge_map", "a,b\n1,2");
    ExpectError("UI/merge/merge_map");
    Saved().guide_index = kGuideDone;
    Open();
    Run("tap closeBtn");
    EXPECT_TRUE(Files::Exists(DataFolder::Path("MergeConfigs.save.damaged")));

    Resources::Override("UI/merge/MergeBoxReward3", "rubbish");
    ExpectError("UI/merge/MergeBoxReward3");
    Open({"10004"}, {Locked("box_02", 0, 3)});
    Sell({0, 8});
    Pass(2);
    EXPECT_EQ(Saved().dataList.Count(), 1) << "a box that cannot pay stays";
    Run("tap closeBtn");

    ExpectError("Merge id error!!! x");
    // Three faults at once: an order without items, an unknown id and a cell outside the board.
    // The unknown item can still be sold, the one at {9, 9} is dropped, and the two 10001 merge,
    // which leaves a single 10002.
    Saved().order_datas.push_back({});
    Open({"x", "10001", "10001"}, {{"10001", 9, 9}});
    Run("tap autoBtn\nwait 0.4");
    Sell({0, 8});
    EXPECT_EQ(FreeIds(), Ids{"10002"});
}

/// Spends no coins: completes orders, merges, opens boxes, and sells the least item when the board is full.
class MergeMonth : public MergeBoard, public testing::WithParamInterface<int> {
protected:
    static int LockedCount() { return Board().Items().Count() - FreeIds().Count(); }

    // Looks for a card whose items are all on the board and completes only that one, since
    // completing it changes the cards.
    bool CompleteOrder() {
        const auto& cards = Board().Orders()->Cards();
        const auto ready = std::ranges::find_if(cards, [](const auto& card) { return card->IsComplete(); });
        if (ready != cards.end()) (*ready)->OnCompleteEvent();
        return ready != cards.end();
    }

    bool AutoMerge() {
        // The button reports nothing, so a merge is recognised by the board holding fewer items
        // afterwards.
        const int before = Board().Items().Count();
        Board().OnAutoEvent();
        return Board().Items().Count() < before;
    }

    /// The auto-merge spares every copy of an ordered item, where one would do.
    bool MergeSpareCopies() {
        std::map<std::string, List<Ref<MergeItem>>> copies;
        for (const Ref<MergeItem>& item : Board().Items()) {
            if (!item->isOkOrder || item->IsMaxLevel()) continue;
            List<Ref<MergeItem>>& same = copies[item->mergeIdStr];
            same.push_back(item);
            // Two copies are left alone, because merging them would leave none for the order. With
            // a third, the first two can go. It returns after one merge, since the gathered
            // references are out of date from then on.
            if (same.Count() < 3) continue;
            Board().CombineItem(same[0], same[1]);
            Board().AutoJumpElement();
            return true;
        }
        return false;
    }

    void SellLeast() {
        // A copy, so that removing entries does not touch the board. At least one free item must
        // remain in it, as std::ranges::min does not accept an empty range.
        List<Ref<MergeItem>> items = Board().Items();
        std::erase_if(items, [](const Ref<MergeItem>& item) { return item->isLocked || item->isSeed; });
        // An item at its top level can grow no further, so it counts as 0 and is sold before
        // anything else. The others go by level, the lowest first.
        const auto worth = [](const Ref<MergeItem>& item) { return item->IsMaxLevel() ? 0 : item->curLevel; };
        Board().ShowMergeSell(std::ranges::min(items, {}, worth));
        Board().OnSellEvent();
    }

    void Rest() {
        // Orders, merges and sales are refused while something is still moving, so a turn that
        // began too early would be lost.
        driver.Until("rest", [] { return !Board().isMerging && !Board().isTouch; });
        TapAway("boxreward1");
    }
};

TEST_P(MergeMonth, TenWinsADayUnlockTheWholeBoard) {
    constexpr int kBoxes = 15 * 10;
    Random::Seed(GetParam());
    Time::SetScale(30);
    Saved().mergeBoxNum = kBoxes;
    const int coins = Coins();
    Open();
    // Rest() also runs after continue, so every turn starts from a board at rest.
    for (; LockedCount() > 0; Rest()) {
        if (CompleteOrder() || MergeSpareCopies() || AutoMerge()) continue;
        Rest();
        // A box still waiting for room or a full board calls for a sale. A new box is opened only
        // when there is room for it.
        if (Saved().hasSeed || !Board().HasEmptyCell()) {
            SellLeast();
        } else {
            ASSERT_GT(Saved().mergeBoxNum, 0) << LockedCount() << " are still locked";
            Board().OnBoxEvent();
        }
    }
    RecordProperty("boxes", kBoxes - Saved().mergeBoxNum);
    // Fewer than 80 of the 150 boxes may be left, so more than 70 were used, which at ten a day is
    // over seven days.
    EXPECT_LT(Saved().mergeBoxNum, kBoxes - 70) << "it should last a week";
    EXPECT_EQ(Saved().order_datas.Count(), 6);
    // The sum of the reward boxes on the way, 1700 in all. It comes out exactly because the
    // strategy never spends a coin.
    EXPECT_EQ(Coins(), coins + 50 + 80 + 120 + 200 + 250 + 1000);
}
INSTANTIATE_TEST_SUITE_P(Seeds, MergeMonth, testing::Values(1, 2));

}  // namespace
}  // namespace vireo
