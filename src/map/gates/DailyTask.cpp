// The daily task.

#include "core/Core.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 31;
constexpr int kTaskTypes = 6;
constexpr int kWinLevelsTask = 2;

/// Types 2 and 3 each have a second table, after those of the six types.
int DrawTaskIndex(int type) {
    const bool takesSecond = (type == 2 || type == 3) && Random::Range(0, 2) == 0;
    return takesSecond ? kTaskTypes + type - 2 : type - 1;
}

void DrawTask(GameProgress& progress) {
    progress.task_type = Random::Range(1, kTaskTypes + 1);
    progress.task_index = DrawTaskIndex(progress.task_type);
    progress.task_num = 0;
    progress.task_reward_1 = progress.task_reward_2 = progress.task_reward_3 = false;
    progress.task_open = true;
}

}  // namespace

void InitDailyTask(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (entry.level < kFirstLevel) {
        progress.task_open = false;
        return;
    }
    if (Renew(progress.task_day, entry.day)) DrawTask(progress);
    entry.AddButton(entry.left, "UI/task/taskBtn", "taskBtn");
}

/// The win screen has booked the count.
void FlyTaskCount(const WonLevel& won) {
    const GameProgress& progress = SaveManager::GetGameProgress();
    if (!progress.task_open || Global().taskNum < 1) return;
    const int count = std::exchange(Global().taskNum, 0);
    if (progress.task_type == kWinLevelsTask) return;
    HopOnto(won.Button("taskBtn"),
            {.icon = "UI/task/Image", .from = {120, -10}, .label = fmt::format("+{}", count), .onLanded = [] {
                 AudioManger::PlaySound("vireo2");
             }});
}

}  // namespace vireo
