// The daily task.

#include "core/Core.h"
#include "core/reward/Unshown.h"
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

/// The win has booked the count, which the button shows as its icon lands; a won level shows at once.
void FlyTaskCount(const WonLevel& won) {
    const GameProgress& progress = SaveManager::GetGameProgress();
    const int count = Unshown::Held(HeldKind::TaskCount);
    if (!progress.task_open || count < 1 || progress.task_type == static_cast<int>(DailyTask::Wins))
        return Unshown::ReleaseAll(HeldKind::TaskCount);
    const Ref<Object> icon =
        HopOnto(won.Button("taskBtn"),
                {.icon = "UI/task/Image", .from = {120, -10}, .label = fmt::format("+{}", count), .onLanded = [] {
                     Unshown::ReleaseAll(HeldKind::TaskCount);
                     AudioManger::PlaySound("vireo2");
                 }});
    icon ? Unshown::Entrust(HeldKind::TaskCount, icon) : Unshown::ReleaseAll(HeldKind::TaskCount);
}

}  // namespace vireo
