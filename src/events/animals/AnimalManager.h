#pragma once

#include "core/base/Singleton.h"
#include "core/reward/Reward.h"
#include "engine/time/DateTime.h"

namespace vireo {

/// No board ever holds `decor`, `book` or `package`.
enum class AnimalTaskType { coin = 1, decor, super_hard, merge, element, book, boom, rocket, color, package };

/// One kind of task.
struct AnimalTask {
    std::string title;
    int type = 0;
    std::string detail;    ///< "{0}" stands for the need
    List<int> needCounts;  ///< by page, counted from the week's start

    std::string Describe(int page) const;

    RECORD(AnimalTask, title, type, detail, needCounts)
};

/// "UI/animals/AnimalData", in the order of `AnimalTaskType`.
struct AnimalData {
    List<AnimalTask> tasks;

    RECORD(AnimalData, tasks)
};

/// "UI/animals/AnimalTaskSprites", in the same order.
struct AnimalTaskSprites {
    List<std::string> iconSprites;

    RECORD(AnimalTaskSprites, iconSprites)
};

/// One of the week's tasks, and how far it has come.
struct AnimalDataStep {
    int type = 0;
    int num = 0;

    RECORD(AnimalDataStep, type, num)
};

/// The root of "AnimalsConfigs.save".
struct AnimalSaveData {
    static constexpr int kPages = 4;
    static constexpr int kRows = 5;

    bool animal_open = false;
    int animal_type = 1;         ///< fox, cat, dog, hedgehog, deer
    DateTime animal_day;         ///< of the last weekly reset
    int animal_total_count = 0;  ///< the week's score
    bool first_open = true;      ///< the board has not been opened this week
    int guide_tip = 0;           ///< 1 once the instructions have been pointed out
    List<AnimalDataStep> stepLists;
    int pageIndex = 0;  ///< also the number of chests paid
    Array<bool, kPages> hasBoxRewards;
    Array<bool, kRows> hasItemRewards;  ///< claimed on the current page

    bool IsRescued() const { return pageIndex >= kPages; }

    RECORD(AnimalSaveData, animal_open, animal_type, animal_day, animal_total_count, first_open, guide_tip, stepLists,
           pageIndex, hasBoxRewards, hasItemRewards)
};

/// The weekly animal rescue: five tasks on four pages, whose scores open a chest on each.
class AnimalManager : public BaseSingelton<AnimalManager> {
public:
    static constexpr int kOpenLevel = 5;
    static constexpr int kAnimals = 5;
    /// The week's score at which each chest opens.
    static constexpr Array<int, AnimalSaveData::kPages> kChestScores{450, 1050, 1800, 3000};

    AnimalManager();

    // What the rules have counted in the level being played; only a win turns it into progress.
    int elementNum = 0;  ///< plain pieces of colour 4 cleared
    int rocketNum = 0;   ///< rockets built
    int bombNum = 0;     ///< TNT built
    int colorNum = 0;    ///< light balls built

    static AnimalSaveData& GetAnimalData();
    static void SaveData();
    /// Draws a new board, for the next animal if the last was rescued. It does not save.
    static void ResetAnimalData();

    static const AnimalTask& Task(int type) { return Instance().taskDatas.tasks[type - 1]; }
    static const std::string& TaskIcon(int type) { return Instance().m_icons.iconSprites[type - 1]; }
    /// With card packs once the album is open.
    static List<RewardStep> ChestRewards(int page);
    static int RowScore(int page, int row);

    // Progress.

    /// Counts when the rescue is running and has that task this week.
    static void DOAnimalTask(AnimalTaskType type, int num);
    /// Whether `DOAnimalTask` counts for that type now.
    static bool Counts(AnimalTaskType type);
    /// What the task of that type has counted; 0 without such a task.
    static int TaskCount(AnimalTaskType type);
    static void DoLevelWin();
    static void DoLevelLose();
    /// Finishes the current page's tasks, for trying the board out.
    static void AddDebugCount();

    // Claims. Each is saved, and before its grant.

    /// The row is finished on the current page and not yet claimed.
    static bool CanClaim(int row);
    static bool HasClaimableRow();
    /// Claims the row's score, if it can be claimed.
    static void SetRewardItem(int row);
    /// The score has reached the current page's chest.
    static bool IsChestDue();
    /// Grants that chest and turns the page.
    static void PayChest();

private:
    /// The toast, when adding `num` has just taken the task to its need.
    static void ShowPanel(const AnimalDataStep& step, int num);
    static void ResetItemRewards() { GetAnimalData().hasItemRewards = {}; }

    AnimalData taskDatas;
    AnimalTaskSprites m_icons;
};

}  // namespace vireo
