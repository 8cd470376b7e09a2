#pragma once

#include "core/reward/Reward.h"

namespace vireo {

/// What a daily task counts, as stored in `GameProgress::task_type`.
enum class DailyTask { GreenPieces = 1, Wins, Propellers, Rockets, Tnt, LightBalls };

/// One tier of a task.
struct TaskArray {
    int collect = 0;  ///< the count that opens it
    List<RewardStep> rewards;

    RECORD(TaskArray, collect, rewards)
};

/// A task, with one tier or three rising ones. `type` and `detail` are for the table's reader.
struct TaskStep {
    int type = 0;
    std::string detail;
    List<TaskArray> taskArrays;

    RECORD(TaskStep, type, detail, taskArrays)
};

/// "Configs/TaskConfigs", by `GameProgress::task_index`.
struct TaskData {
    List<TaskStep> tasks;

    RECORD(TaskData, tasks)
};

/// The daily task, kept in the main save; callers ask for the write.
class TaskManager {
public:
    static constexpr int kTypes = 6;

    /// Counts in `Global().taskNum`, when that is what the current task asks for.
    static void SetTaskNum(DailyTask type, int num);
    /// At a win: adds what has been counted to the task.
    static void SaveTaskNum();

    /// A new day's task, of any type. The random seed and the day decide it, not what the game drew before it, so
    /// that with the same seed a relaunch after a kill in a level draws what the map's entry after it would have.
    static void DrawTask(int day);
    /// Starts the type after the current one.
    static void ResetTaskActivity();

    static List<TaskArray> Tiers();
    static bool IsClaimed(int tier);
    /// Reached, and not claimed.
    static bool IsWaiting(int tier);
    static int CountWaiting();
    /// Of those, the ones that the count reaches without what a won level has yet to fly in.
    static int CountShownWaiting();
    static bool IsLastTierWaiting();
    /// The last claim of a task starts the next one, and gives true.
    static bool MarkClaimed(int tier);
};

}  // namespace vireo
