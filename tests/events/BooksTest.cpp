/*
 * Follows the bar that collects books or drones for half a week and pays a reward at each stage.
 * Points enter through SetScore(), the panel pays the stages they reach one after another, and the
 * end action runs when all of that is over. The saved level and score decide what a new entry
 * still has to pay, so many tests cut a claim short, build the bar again with ShowBar() and check
 * that the stage was paid exactly once. The rest deal with the schedule, the tables, the map and
 * the warning before a level is given up.
 */
#include "core/popup/UIManager.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "events/album/PasterManager.h"
#include "events/animals/AnimalManager.h"
#include "events/books/BookEvent.h"
#include "events/books/BookPanel.h"
#include "map/level/LevelBooking.h"
#include "platform/ads/VideoButton.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

using TaskType = BookData::TaskType;

// Three small stages, one of each kind: a bare reward that can be doubled, a chest, and a last
// stage. 125 points pay the first two and leave 5 of 30, with 50 + 7 coins.
constexpr const char* kStages = R"({"list": [
    {"needs": 100, "list": [{"type": "Coin", "num": 50}]},
    {"needs": 20, "boxKind": 4, "list": [{"type": "Coin", "num": 7}, {"type": "Dice", "num": 1}]},
    {"needs": 30, "list": [{"type": "Hammer", "num": 3}]}]})";

class BooksTest : public UiTest {
protected:
    void ShowBar(const char* stages = kStages) {
        Global().curLevel = GameConfig::OpenBooksLevel;
        // Both tables are replaced, so the stages are the same whether or not the album offers
        // card packs. After a relaunch this must be called again, since m_panel belongs to the old
        // scene.
        for (const char* table : {"Configs/BookConfigs", "Configs/BookConfigs2"}) Resources::Override(table, stages);
        m_panel = Show(R"(<BookMeter at="0,550"><Add.TouchArea/><Add.Button/><BookPanel m_bar="."/></BookMeter>)")
                      ->GetComponent<BookPanel>();
    }

    void AddPoints(int points) {
        // Set before the score, so that an end reached at once is counted too. It runs once for
        // each call and not once for each stage.
        m_panel->SetEndAction([this] { ++m_ends; });
        m_panel->SetScore(points);
    }

    void Claim() { Run("until tappable continueObj\nwait 0.5\ntap continueObj"); }
    void ClaimChest() { Run("until \"Tap to open\"\ntap 360,700\nuntil \"Tap to claim\"\ntap 360,700"); }
    static BookData& Record() { return SaveManager::GetBookData(); }
    static int Coins() { return SaveManager::GetWalletData().coin; }

    Ref<BookPanel> m_panel;
    int m_ends = 0;
};

// Needs no fixture, as the half week follows from the given time alone.
TEST(BookSchedule, TurnsAtNoonOnMondayAndFriday) {
    struct Case {
        const char* now;
        TaskType type;
        const char* end;
    };
    // Noon itself already belongs to the new half: 11:59:59 on Monday is still drone and 12:00:00
    // is book. Sunday belongs to the half that began on Friday, and the last case ends in the next
    // year.
    const Case cases[] = {
        {"2026-03-02 11:59:59", TaskType::drone, "2026-03-02 12:00:00"},
        {"2026-03-02 12:00:00", TaskType::book, "2026-03-06 12:00:00"},
        {"2026-03-06 11:00:00", TaskType::book, "2026-03-06 12:00:00"},
        {"2026-03-06 12:00:00", TaskType::drone, "2026-03-09 12:00:00"},
        {"2026-03-08 09:30:00", TaskType::drone, "2026-03-09 12:00:00"},
        {"2026-12-31 23:00:00", TaskType::book, "2027-01-01 12:00:00"},
    };
    for (const Case& expected : cases) {
        const BookEvent::HalfWeek halfWeek = BookEvent::HalfWeekAt(DateTime::Parse(expected.now));
        EXPECT_EQ(halfWeek.taskType, expected.type) << expected.now;
        EXPECT_EQ(halfWeek.endDate.ToString(), expected.end);
    }
}

TEST_F(BooksTest, TheTablesFitTheirPopups) {
    for (const std::string name : {"BookConfigs", "BookConfigs2", "DroneConfigs", "DroneConfigs2"}) {
        SCOPED_TRACE(name);
        const List<BookStep> stages = Resources::LoadTable<BookConfigs>("Configs/" + name).list;
        EXPECT_GE(stages.Count(), 3);
        for (const BookStep& stage : stages) {
            EXPECT_GE(stage.needs, 1);
            // A chest has room for up to five rewards, while a bare stage shows a single one.
            EXPECT_LE(stage.list.Count(), stage.boxKind > 0 ? 5 : 1);
            // A chest's pack would be drawn in a write apart from its stage's, or not at all.
            const bool hasPack = std::ranges::any_of(stage.list, IsCardPack, &RewardStep::type);
            // Only the tables whose names end in 2 may hold card packs, and only in stages without
            // a chest.
            EXPECT_FALSE(hasPack && (stage.boxKind > 0 || !name.ends_with('2')));
        }
    }
}

TEST_F(BooksTest, TheSurplusCarriesOnUntilTheLastStageDropsIt) {
    ShowBar();
    const int coins = Coins();
    AddPoints(95);
    EXPECT_EQ(m_ends, 1);
    Run("until \"95/100\"");

    AddPoints(30);
    Claim();
    ClaimChest();
    // 95 + 30 is 125: the first stage takes 100, the chest takes 20, and 5 remain towards the
    // third.
    Run("until \"5/30\"");
    EXPECT_EQ(m_ends, 2);
    EXPECT_EQ(Coins(), coins + 57);

    AddPoints(500);
    Claim();
    Run("until \"Completed!\"");
    EXPECT_EQ(m_ends, 3);
    EXPECT_EQ(Record().level, 3);
    // 505 points stand against a need of 30. No stage follows the last one, so the surplus is
    // dropped and not kept in the record.
    EXPECT_EQ(Record().score, 0);
}

TEST_F(BooksTest, AVideoDoublesOnlyThatPayment) {
    ShowBar();
    const int coins = Coins();
    AddPoints(100);
    Run("until tappable videoBtn");
    // Runs the button's action directly, as if a video had been watched to its end.
    Global().UIRoot->GetComponentInChildren<VideoButton>()->completeAction();
    Run("until \"0/20\"\nwait 1");
    EXPECT_EQ(Coins(), coins + 100);

    // Goes back to the first stage to play it once more. The 50 coins of this round show that the
    // doubling did not stay on.
    Record().level = 0;
    AddPoints(100);
    Claim();
    EXPECT_EQ(Coins(), coins + 150);
}

TEST_F(BooksTest, AVideoThatDoublesAStageIsPaidAsItEnds) {
    ShowBar();
    const int coins = Coins();
    AddPoints(100);
    Run("until tappable videoBtn");
    Global().UIRoot->GetComponentInChildren<VideoButton>()->completeAction();
    // The reward is still doubling on the screen.
    Run("wait 0.2");
    Relaunch(true);
    // Building the bar is the entry that pays what a kill left open. It must find the stage
    // already paid, with its doubled sum.
    ShowBar();
    Run("wait 1");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Record().level, 1);
}

TEST_F(BooksTest, AVideosDoubledStageIsOnDiskWithTheVideosCountByTheEndOfTheFrameTheVideoEnds) {
    ShowBar();
    const int coins = Coins();
    AddPoints(100);
    Run("until tappable videoBtn");
    // As the network reports the video's end: the button pays at the end of that frame, which is the last.
    Global().UIRoot->GetComponentInChildren<VideoButton>()->onCompleteCallBack();
    Step();
    Relaunch(true);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Record().level, 1);
    // The video's count and the doubled stage must both have been written by the single frame
    // above, or a kill could keep one without the other.
    EXPECT_EQ(SaveManager::GetSingleData().video_all_accumulate_num, 1);
}

TEST_F(BooksTest, ACardPackIsOpenedButNotOfferedForDoubling) {
    ShowBar(R"({"list": [{"needs": 5, "list": [{"type": "cardPack_1", "num": 1}]}]})");
    AddPoints(5);
    Run("until tappable continueObj\nexpect no videoBtn");
    Claim();
    Run("until PasterReward");
    // The bar is not finished while the pack's popup is open, so the end action must wait for it.
    EXPECT_EQ(m_ends, 0);
    Run("dismiss");
    EXPECT_EQ(m_ends, 1);
    EXPECT_GT(PasterManager::GetPasterTotalCount(), 0);
}

// Bare, in a small chest that opens it itself, and in a big chest that leaves it to the bar.
TEST_F(BooksTest, ACardPackStageIsDrawnWithItsPaymentSoThatAKillBeforeThePackKeepsIt) {
    // Cards and stars together, because a pack of duplicates adds no card.
    const auto held = [] { return PasterManager::GetPasterTotalCount() + PasterManager::GetPasterData().totalStar; };
    for (const int boxKind : {0, 2, 4}) {
        SCOPED_TRACE(boxKind);
        const std::string stages = fmt::format(
            R"({{"list": [{{"needs": 5, "boxKind": {}, "list": [{{"type": "cardPack_2", "num": 1}}]}},
                          {{"needs": 50, "list": [{{"type": "Coin", "num": 5}}]}}]}})",
            boxKind);
        Record().level = 0;
        ShowBar(stages.c_str());
        const int before = held();
        AddPoints(5);
        Run(boxKind == 0 ? "until tappable continueObj\nwait 0.5\ntap continueObj"
                         : "until \"Tap to open\"\ntap 360,700\nuntil \"Tap to claim\"");
        // Taken right after the tap for the bare pack, and before the claim tap for the chests.
        // The pack must be drawn by then in all three cases.
        const int drawn = held();
        EXPECT_GT(drawn, before);

        Relaunch(true);
        ShowBar(stages.c_str());
        Run("wait 2\nexpect no PasterReward");
        EXPECT_EQ(Record().level, 1);
        EXPECT_EQ(held(), drawn);
        Relaunch();
    }
}

TEST_F(BooksTest, ACardPackStageIsDrawnOnceWithItsPaymentWhateverAKillCuts) {
    const auto held = [] { return PasterManager::GetPasterTotalCount() + PasterManager::GetPasterData().totalStar; };
    constexpr const char* kPackStage = R"({"list": [{"needs": 5, "list": [{"type": "cardPack_2", "num": 1}]},
                                                    {"needs": 50, "list": [{"type": "Coin", "num": 5}]}]})";
    // Killed before the claim's commit, or after each of its steps: the pack is drawn with the stage's payment or not
    // at all.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE(fmt::format("after {} steps", steps));
        Record().level = Record().score = 0;
        ShowBar(kPackStage);
        const int before = held();
        AddPoints(5);
        Run("until tappable continueObj\nwait 0.5");
        // Set only when the button is ready, so that the limit counts the writes of the claim and
        // not those of the points.
        DataFolder::StopWritingAfterWrites(steps);
        Run("tap continueObj");
        // With no write at all the stage is unpaid. A single write must be enough to keep both the
        // new level and the pack.
        const bool isCut = DataFolder::HasStoppedWriting(), isPaid = steps > 0;
        // The first launch may have to draw a pack that is still owed, and the second must find
        // nothing left to draw.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch(true);
            // As the map's entry does.
            BookEvent::PayOwedStagePacks();
            EXPECT_EQ(Record().level, isPaid ? 1 : 0);
            EXPECT_EQ(held() > before, isPaid);
        }
        const int drawn = held();
        Relaunch(true);
        BookEvent::PayOwedStagePacks();
        EXPECT_EQ(held(), drawn);
        if (!isCut) break;
    }
}

TEST_F(BooksTest, AStagesCoinsCountOnceForTheRescueWhateverAKillCuts) {
    // Asks the manager anew at each call, because the record is loaded again by every relaunch.
    const auto rescueCoins = [] { return AnimalManager::TaskCount(AnimalTaskType::coin); };
    AnimalSaveData& rescue = AnimalManager::GetAnimalData();
    rescue.animal_open = true;
    // Leaves the rescue a single task, the one that counts coins, so that every coin paid can be
    // read from it.
    rescue.stepLists = {{static_cast<int>(AnimalTaskType::coin), 0}};
    AnimalManager::SaveData();
    // A kill right after each write of the claim in turn: the stage, with its 50 coins, and their count for the rescue
    // are paid once, by the claim or by the next launch.
    for (int written = 1;; ++written) {
        SCOPED_TRACE(fmt::format("after {} writes", written));
        Record().level = Record().score = 0;
        ShowBar();
        const int coins = Coins(), counted = rescueCoins();
        AddPoints(100);
        Run("until tappable continueObj\nwait 0.5");
        // Starts at one write, after which the stage is bound to be paid: now, or when ShowBar()
        // builds the bar after the relaunch.
        DataFolder::StopWritingAfterWrites(written);
        Run("tap continueObj");
        const bool isCut = DataFolder::HasStoppedWriting();
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch(true);
            ShowBar();
            EXPECT_EQ(Record().level, 1);
            EXPECT_EQ(Coins(), coins + 50);
            EXPECT_EQ(rescueCoins(), counted + 50);
        }
        if (!isCut) break;
    }
}

TEST_F(BooksTest, StagesCutShortByAKillArePaidOnceAtTheNextEntry) {
    ShowBar();
    const int coins = Coins();
    // Enough for two stages. Only the first is claimed, so the kill leaves the chest unclaimed,
    // and the next entry must still pay its 7 coins.
    AddPoints(125);
    Claim();
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch(true);
        ShowBar();
        EXPECT_EQ(Coins(), coins + 57);
        Run("expect \"5/30\"");
    }
}

using BooksOnMapTest = GameTest;

TEST_F(BooksOnMapTest, AStagePaidAtLaunchIsShownOnceTheMapKnowsItsPlaces) {
    Run("set walletData.curLevel 30\nlaunch\ndismiss\nset bookData.score 30\nquit\nlaunch");
    List<Vec2> targets;
    // Notes the place that a reward would fly to at the moment it is announced. One entry equal to
    // the final place shows that the reward came once, and not before the map was laid out.
    Listen(SceneOwner(), Event::OnGetReward, [&targets] { targets.push_back(Global().startBtnPos); });
    Run("wait 2\nexpect bookData.level 1");
    EXPECT_EQ(targets, List<Vec2>{Global().startBtnPos});
}

TEST_F(BooksOnMapTest, TheFirstMapOfARunBelowTheAlbumOffersNoCardPack) {
    // The third stage of the tables with and without card packs differ.
    Run("set walletData.curLevel 30\nlaunch\ndismiss\nset bookData.level 2\nquit\nlaunch\nwait 1");
    const auto bar = Scene::Find("Canvas/pager/pages/mainPage/bookPanel")->GetComponent<BookBar>();
    // The rocket is the third reward in the table without card packs, so the bar must have chosen
    // that table on the very first map.
    EXPECT_EQ(bar->m_rewardItem->m_step.type, RewardType::Rocket);
}

TEST_F(BooksOnMapTest, PointsThatCanNoLongerCountDoNotReachTheNextLevel) {
    Run("set walletData.curLevel 30\nlaunch\ndismiss");
    Global().bookScore = 12;
    BookLostLevel();
    EXPECT_EQ(Global().bookScore, 0);

    // A level equal to the number of stages means that all are done, so the points carried over
    // have nothing left to count for.
    SaveManager::GetBookData().level = BookEvent::LoadStages().Count();
    Global().bookScore = 12;
    Scene::Load("MainScene");
    Run("until \"Completed!\"");
    EXPECT_EQ(Global().bookScore, 0);
}

TEST_F(BooksTest, TheHalfWeekWaitsForARunningPaymentBeforeItTurns) {
    ShowBar();
    const int coins = Coins();
    AddPoints(110);
    // The clock passes the turn while the first stage waits for its claim. Turning at once would
    // wipe the record under a running payment.
    Run("clock \"2026-03-06 12:00:00\"\nwait 5");
    EXPECT_EQ(Record().taskType, TaskType::book);
    Claim();
    Run("until no loadText\nuntil loadText");
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Record().taskType, TaskType::drone);
    // 110 points leave a surplus of 10 after the first stage. It belongs to the old half week and
    // must not pass into the new one.
    EXPECT_EQ(Record().level + Record().score, 0);
}

TEST_F(BooksTest, APopupThatRunsOutOfTimeLetsOthersCome) {
    ShowBar();
    Instantiate("UI/book/BookTreasure1", Global().UIRoot2)->AddComponent<UIInterface>();
    Run("wait 0.5\nclock \"2026-03-06 12:00:00\"\nuntil no playBtn");
    // An expired popup that still held its turn would keep this new one hidden.
    EXPECT_TRUE(Show("<Node><UIInterface/></Node>")->IsActive());
}

TEST_F(BooksTest, PlayLeadsToTheStartScreenThatIsOpenAlready) {
    ShowBar();
    Instantiate("UI/layer/StartLayer", Global().UIRoot);
    Instantiate("UI/book/BookTreasure1", Global().UIRoot2)->AddComponent<UIInterface>();
    Run("wait 1\ntap BookTreasure1/bg/playBtn\nwait 1\nexpect no BookTreasure1");
    const List<Ref<Object>> screens = Global().UIRoot->Children();
    // Counts by name among the root's children, so a second start screen opened on top of the
    // first would make it 2.
    EXPECT_EQ(std::ranges::count(screens, "StartLayer(Clone)", &Object::Name), 1);
}

TEST_F(BooksTest, TheWarningNamesWhatIsAtStake) {
    struct Case {
        int points, streak;
        TaskType type;
        const char* text;
    };
    // A winning streak is at stake from 2 on, so a streak of 1 is not mentioned. Points are named
    // only when there are some, and the task type decides between books and drones.
    const Case cases[] = {
        {12, 2, TaskType::drone, "You will lose your Tovira's Gift and drones!"},
        {12, 1, TaskType::book, "You will lose your Tovira's Gift and books!"},
        {0, 3, TaskType::drone, "You will lose your Tovira's Gift!"},
        {5, 0, TaskType::drone, "You will lose your drones!"},
        {5, 0, TaskType::book, "You will lose your books!"},
    };
    for (const Case& given : cases) {
        Global().bookScore = given.points;
        SaveManager::GetSingleData().winCount = given.streak;
        Record().taskType = given.type;
        const Ref<Object> panel = Show(R"(<GiveUpWarning hidden="false"/>)");
        EXPECT_EQ(panel->Find<Text>("detailText")->PlainText(), given.text);
    }
}

}  // namespace
}  // namespace vireo
