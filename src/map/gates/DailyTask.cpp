// The daily task.

#include "core/Core.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "races/tasks/TaskManager.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 31;

/// One template for each type of task.
std::string TaskLayerOfTheDay() {
    return fmt::format("UI/task/TaskLayer{}", SaveManager::GetGameProgress().task_type);
}
POPUP_CHECKS(TaskLayer, .opens = TaskLayerOfTheDay);

}  // namespace

void InitDailyTask(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (entry.level < kFirstLevel) {
        progress.task_open = false;
        return;
    }
    if (Renew(progress.task_day, entry.day)) TaskManager::DrawTask(entry.day);
    entry.AddButton(entry.left, "UI/task/taskBtn", "taskBtn");
    if (TaskManager::IsLastTierWaiting() && Renew(progress.task_pop_day, entry.day))
        UIPopManager::AddPopList(PopLayerName::TaskLayer);
}

/// The win has booked the count.
void FlyTaskCount(const WonLevel& won) {
    const GameProgress& progress = SaveManager::GetGameProgress();
    if (!progress.task_open || Global().taskNum < 1) return;
    const int count = std::exchange(Global().taskNum, 0);
    if (progress.task_type == static_cast<int>(DailyTask::Wins)) return;
    HopOnto(won.Button("taskBtn"),
            {.icon = "UI/task/Image", .from = {120, -10}, .label = fmt::format("+{}", count), .onLanded = [] {
                 AudioManger::PlaySound("vireo2");
             }});
}

}  // namespace vireo
