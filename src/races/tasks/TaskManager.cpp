/*
 * Keeps the daily task: its type, its row in the config table, the count reached and the tiers
 * claimed. During play, counts gather in `Global().taskNum`, and `SaveTaskNum` adds them to the
 * player's progress. A tier waits once the count reaches its goal, and `MarkClaimed` moves on to
 * the next type when nothing is left to claim. The functions here change `GameProgress` in memory
 * and leave saving to their callers.
 */
#include "races/tasks/TaskManager.h"

#include "core/base/Global.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Unshown.h"
#include "core/save/SaveManager.h"
#include "engine/base/Random.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

constexpr int kSecondWinsRow = 6;
constexpr int kSecondPropellersRow = 7;
constexpr Array<bool GameProgress::*, 3> kClaimed{&GameProgress::task_reward_1, &GameProgress::task_reward_2,
                                                  &GameProgress::task_reward_3};

int DrawRow(int type, RandomSource& dice) {
    const auto task = static_cast<DailyTask>(type);
    const bool hasSecondRow = task == DailyTask::Wins || task == DailyTask::Propellers;
    // Row `type - 1` is the type's first. The two types with a second row take it when the draw is
    // 0, about half the time; the others draw nothing.
    if (!hasSecondRow || dice.Range(0, 2) != 0) return type - 1;
    return task == DailyTask::Wins ? kSecondWinsRow : kSecondPropellersRow;
}

void StartTask(int type, RandomSource& dice) {
    GameProgress& progress = SaveManager::GetGameProgress();
    progress.task_type = type;
    progress.task_index = DrawRow(type, dice);
    progress.task_num = 0;
    progress.task_open = true;
    for (const auto claimed : kClaimed) progress.*claimed = false;
    // What a lost level left behind, and what a won one has yet to show, are in the old task's unit.
    Global().taskNum = 0;
    Unshown::Forget(HeldKind::TaskCount);
}

}  // namespace

void TaskManager::SetTaskNum(DailyTask type, int num) {
    // Counts for a type other than the current one are dropped.
    if (static_cast<int>(type) == SaveManager::GetGameProgress().task_type) Global().taskNum += num;
}

void TaskManager::SaveTaskNum() {
    // `taskNum` is not cleared here, so a second call before it is reset would add the same count
    // again.
    SaveManager::GetGameProgress().task_num += Global().taskNum;
}

void TaskManager::DrawTask(int day) {
    RandomSource dice = Random::Keyed(day);
    // One source, keyed by the day, draws the type and then the row, so changing the order of the
    // draws changes the day's task.
    StartTask(dice.Range(1, kTypes + 1), dice);
}

void TaskManager::ResetTaskActivity() {
    GameProgress& progress = SaveManager::GetGameProgress();
    // Steps to the next type and wraps: type 1 leads to 2, and type `kTypes` back to 1.
    StartTask(progress.task_type % kTypes + 1, Random::Source());
    progress.task_pop_day = 0;
    // It was queued for the task that has just been claimed.
    UIPopManager::RemovePopList(PopLayerName::TaskLayer);
}

List<TaskArray> TaskManager::Tiers() {
    const int row = SaveManager::GetGameProgress().task_index;
    return Resources::LoadTable<TaskData>("Configs/TaskConfigs").tasks[row].taskArrays;
}

bool TaskManager::IsClaimed(int tier) {
    return SaveManager::GetGameProgress().*kClaimed[tier];
}

bool TaskManager::IsWaiting(int tier) {
    const List<TaskArray> tiers = Tiers();
    // A single tier's claim ends its task, so its flag means nothing.
    const bool isClaimed = tiers.Count() > 1 && IsClaimed(tier);
    // All tiers share one count: with goals of 5 and 10, a count of 7 leaves the first waiting and
    // the second not.
    return !isClaimed && SaveManager::GetGameProgress().task_num >= tiers[tier].collect;
}

int TaskManager::CountWaiting() {
    int waiting = 0;
    for (int tier = Tiers().Count() - 1; tier >= 0; --tier) waiting += IsWaiting(tier);
    return waiting;
}

int TaskManager::CountShownWaiting() {
    const int count = SaveManager::GetGameProgress().task_num;
    const int shown = Unshown::Shown(HeldKind::TaskCount, count);
    const List<TaskArray> tiers = Tiers();
    int waiting = 0;
    // The shown count can trail the real one, so a tier is counted only when both have reached its
    // goal.
    for (int tier = tiers.Count() - 1; tier >= 0; --tier) waiting += IsWaiting(tier) && shown >= tiers[tier].collect;
    return waiting;
}

bool TaskManager::IsLastTierWaiting() {
    return IsWaiting(Tiers().Count() - 1);
}

bool TaskManager::MarkClaimed(int tier) {
    SaveManager::GetGameProgress().*kClaimed[tier] = true;
    // Three tiers may be claimed in any order; the last one completes the task.
    const bool isDone = Tiers().Count() == 1 || (IsClaimed(0) && IsClaimed(1) && IsClaimed(2));
    // This switches the row and clears the flags, so `Tiers` then describes the new task. A caller
    // that still has to pay the old reward needs its own copy of the tiers.
    if (isDone) ResetTaskActivity();
    return isDone;
}

}  // namespace vireo
