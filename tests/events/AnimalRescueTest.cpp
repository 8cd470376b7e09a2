/*
 * Covers the weekly animal rescue: the choice of tasks, the counts that feed them, the claims on
 * the board, and the opening scene that brings the board up. The fixture sets a known week
 * directly in AnimalManager's saved record, and the tests then add counts or play scripts on the
 * board. Relaunches in between show what has been written and what is paid or shown a second time.
 */
#include <set>

#include "core/popup/UIPopManager.h"
#include "core/widgets/AvatorAndFrameCtrl.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Strings.h"
#include "events/album/PasterManager.h"
#include "events/animals/AnimalManager.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

AnimalSaveData& Saved() {
    return AnimalManager::GetAnimalData();
}

// The level has to be set before the reset, because the reset picks the new tasks by it. The types
// come back in the order of the rows.
List<int> DrawTasks(int level) {
    Global().curLevel = level;
    AnimalManager::ResetAnimalData();
    List<int> types;
    for (const AnimalDataStep& step : Saved().stepLists) types.push_back(step.type);
    return types;
}

}  // namespace

/// A running week of a beginner: coins, TNT, super-hard levels, leaves and rockets.
class AnimalRescue : public UiTest {
protected:
    AnimalRescue() {
        // Level 10 gets the fixed list for beginners, so the places are known: coins are at index
        // 0 of stepLists and rockets at index 4.
        DrawTasks(10);
        Saved().animal_open = true;
        Saved().first_open = false;
        PasterManager::Instance().openCardPack = false;
    }

    static int Coins() { return SaveManager::GetWalletData().coin; }
    void OpenBoard() { Run("open UI/animals/SaveAnimals\nwait 0.2"); }
    void ClaimAllRows() {
        // The centres of the five rows, 146 apart. The short wait lets each claim start before the
        // next tap.
        for (const int y : {728, 874, 1020, 1166, 1312}) Run(fmt::format("tap 360,{}\nwait 0.2", y));
    }
};

TEST_F(AnimalRescue, TasksDependOnTheLevel) {
    // Below level 15 the list is fixed, order included. From 15 on five different types are drawn
    // from a pool of six, which type 4 joins at level 100.
    EXPECT_EQ(DrawTasks(14), (List<int>{1, 7, 3, 5, 8}));
    for (const auto& [level, pool] :
         {std::pair{15, std::set{1, 3, 5, 7, 8, 9}}, {99, {1, 3, 5, 7, 8, 9}}, {100, {1, 3, 4, 5, 7, 8, 9}}}) {
        std::set<int> seen;
        // One draw shows only five types, so the draws of 30 weeks are gathered until the whole
        // pool can be expected to have turned up.
        for (int week = 0; week < 30; ++week) {
            const List<int> types = DrawTasks(level);
            EXPECT_EQ(std::set(types.begin(), types.end()).size(), 5u);
            seen.insert(types.begin(), types.end());
        }
        EXPECT_EQ(seen, pool) << level;
    }
}

TEST_F(AnimalRescue, EveryTaskHasAnIconAndRisingNeeds) {
    for (int type = 1; type <= 9; ++type) {
        const AnimalTask& task = AnimalManager::Task(type);
        EXPECT_EQ(task.type, type);
        EXPECT_TRUE(Sprite::Find(AnimalManager::TaskIcon(type))) << task.title;
        // A page that needed no more than the one before could be complete as soon as it opened.
        for (int page = 1; page < 4; ++page) EXPECT_GT(task.needCounts[page], task.needCounts[page - 1]) << task.title;
    }
    // A need reads as the coin counter above it does, grouped by thousands.
    EXPECT_EQ(AnimalManager::Task(1).Describe(3), "Collect 3,000 coins");
}

TEST_F(AnimalRescue, OnlyARescuedAnimalMakesWayForTheNext) {
    // Page index 4 means that all four pages are paid. At 3 the same animal stays for another
    // week, and after animal 5 the row starts again at 1.
    for (const auto& [animal, page, next] : {std::tuple{1, 3, 1}, {1, 4, 2}, {5, 4, 1}}) {
        Saved().animal_type = animal;
        Saved().pageIndex = page;
        AnimalManager::ResetAnimalData();
        EXPECT_EQ(Saved().animal_type, next);
    }
}

TEST_F(AnimalRescue, TheToastShowsOnceWhenANeedIsCrossedAndNeverCountsFromBelowNothing) {
    const auto dots = Count(Event::ChangeAnimalDot);
    SaveManager::AddCoin(299, "test");
    Run("wait 0.1\nexpect no animal_top");
    // Brings the count from 299 past the need of 300. The amount added is far greater than the
    // need, yet the toast must start from 0 and not from a negative number.
    SaveManager::AddCoin(5000, "test");
    Run("wait 0.2\nexpect \"0/300\"\nwait 3\nexpect no animal_top");
    SaveManager::AddCoin(100, "test");
    SaveManager::AddCoin(-50, "test");
    Run("wait 0.1\nexpect no animal_top");
    EXPECT_EQ(*dots, 1);
    Relaunch(true);
    // 299 + 5000 + 100 = 5399. The 50 coins spent are not taken off, as the task counts what was
    // collected.
    EXPECT_EQ(Saved().stepLists[0].num, 5399);
}

TEST_F(AnimalRescue, ALevelsCountsWaitForAWinWithTheEventOpenAndALossDropsThem) {
    AnimalManager& level = AnimalManager::Instance();
    level.rocketNum = 9;
    // The loss drops the 9 rockets, so only the 2 added next are waiting.
    AnimalManager::DoLevelLose();
    level.rocketNum += 2;
    Saved().animal_open = false;
    // With the event closed a win books nothing but keeps the count, which the next win then
    // books. The second win after that finds it used up, so the total stays at 2.
    AnimalManager::DoLevelWin();
    EXPECT_EQ(Saved().stepLists[4].num, 0);
    Saved().animal_open = true;
    AnimalManager::DoLevelWin();
    AnimalManager::DoLevelWin();
    EXPECT_EQ(Saved().stepLists[4].num, 2);
}

TEST_F(AnimalRescue, RowsThatCannotBeClaimedSayWhy) {
    OpenBoard();
    Run(R"(tap "Super hard wins: 1"
           expect "Unlock at Level 69!"
           tap box3
           tap "Make 120 rockets"
           expect "Complete all previous stages to unlock this mission!"
           expect AnimalSaveData.animal_total_count 0)");
}

TEST_F(AnimalRescue, FourPagesPayFourChestsAndFreeTheAnimal) {
    const int coins = Coins();
    // The total score after each page; the last one fills the bar of 3000.
    for (const int score : {450, 1050, 1800, 3000}) {
        AnimalManager::AddDebugCount();
        OpenBoard();
        ClaimAllRows();
        // Tapping the last row again and then the close button must not shut the board while the
        // score is still on its way to the chest.
        Run("tap 360,1312\ntap closeBtn\nwait 0.1\nexpect SaveAnimals");
        Run("until \"Tap to claim\"\nwait 1\ntap 360,700\nuntil tappable closeBtn\nwait 0.5");
        Run(fmt::format("expect \"{}\"\ntap closeBtn\nuntil no SaveAnimals", FormatProgress(score, 3000)));
    }
    OpenBoard();
    Run("expect animal_complete1\nexpect pref.animal_icon1 1");
    Relaunch(true);
    // The coins of the four chests, each paid once.
    EXPECT_EQ(Coins(), coins + 50 + 80 + 120 + 300);
    EXPECT_EQ(Saved().pageIndex, 4);
}

TEST_F(AnimalRescue, AChestWhoseLastScoreWasStillFlyingIsPaidAtTheNextOpeningOnly) {
    const int coins = Coins();
    AnimalManager::AddDebugCount();
    OpenBoard();
    ClaimAllRows();
    // The first relaunch finds nothing paid. Opening the board then pays 50, and the openings
    // after that add nothing.
    for (const int paid : {0, 50, 50}) {
        Relaunch(true);
        EXPECT_EQ(Coins(), coins + paid);
        OpenBoard();
    }
    EXPECT_EQ(Saved().pageIndex, 1);
}

TEST_F(AnimalRescue, TheWeeksOpeningIsSeenOnceItHasReachedItsPointerOrTheBoardIsClosed) {
    const auto openAfresh = [this] {
        Saved().first_open = true;
        AnimalManager::SaveData();
        OpenBoard();
    };
    openAfresh();
    Run("wait 2");
    Relaunch(true);
    EXPECT_TRUE(Saved().first_open) << "a kill in the animal's scene leaves the board for the next launch to bring";
    // The flag is still set from before the kill, so the opening plays again without openAfresh().
    OpenBoard();
    Run("wait 4\nexpect \"Event instructions!\"");
    Relaunch(true);
    EXPECT_FALSE(Saved().first_open);
    EXPECT_EQ(Saved().guide_tip, 1);

    openAfresh();
    Run("wait 3.2\ntap closeBtn\nwait 0.5\nexpect no SaveAnimals");
    Relaunch(true);
    EXPECT_FALSE(Saved().first_open) << "the player who closed the board has seen it";
}

TEST_F(AnimalRescue, AWeeksOpeningKilledBeforeItsPointerComesBackOnceThroughTheQueue) {
    // Goes through what an arrival on the map does for the popup queue: load it, then announce the
    // login.
    const auto arrive = [this] {
        UIPopManager::Init();
        Trigger(Event::UiPopEvent, PopUIData::Condistion::login);
    };
    Saved().first_open = true;
    AnimalManager::SaveData();
    UIPopManager::AddPopListFirst(PopLayerName::Animal);
    arrive();
    Run("wait 2\nexpect SaveAnimals\nexpect no \"Event instructions!\"");
    Relaunch(true);
    // No gate asks for it again: the queue's file alone brings it.
    EXPECT_EQ(UIPopManager::Owed(), List<PopLayerName>{PopLayerName::Animal});
    arrive();
    Run("wait 4\nexpect \"Event instructions!\"");
    EXPECT_TRUE(UIPopManager::Owed().empty());
    Relaunch(true);
    arrive();
    Run("wait 1\nexpect no SaveAnimals");
    EXPECT_FALSE(Saved().first_open);
}

TEST_F(AnimalRescue, OnlyAvatars10To14AreAnimals) {
    const auto avatar = Show("<Avatar/>")->GetComponent<AvatorAndFrameCtrl>();
    // Numbers just outside and far outside 10 to 14. From the lowest 32-bit integer, a range check
    // that subtracts 10 would overflow.
    for (const char* id : {"9000", "15", "-2147483648"}) avatar->SetAvator(id);
    EXPECT_FALSE(avatar->GetComponentInChildren<Skeleton>());
    avatar->SetAvator("13");
    EXPECT_EQ(avatar->GetComponentInChildren<Skeleton>()->CurrentClip(), "ciwei");
}

}  // namespace vireo
