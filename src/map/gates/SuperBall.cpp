// Varad Ezor, which ten wins unlock.

#include "core/Core.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 291;
constexpr int kWinsToUnlock = 10;

}  // namespace

void InitSuperBall(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    progress.superball_appear = entry.level >= kFirstLevel;
    if (progress.superball_appear) {
        entry.AddButton(entry.left, "UI/SuperBall/SuperBallBtn", "SuperBallBtn");
    } else {
        progress.superball_open = false;
    }
}

void FlySuperBall(const WonLevel& won) {
    GameProgress& progress = SaveManager::GetGameProgress();
    if (!progress.superball_appear || progress.superball_open) return;
    progress.superball_open = ++progress.superball_count >= kWinsToUnlock;
    if (progress.superball_open) UIPopManager::AddPopList(PopLayerName::ActiveSuperBall);
    SaveManager::SaveGameData();
    HopOnto(won.Button("SuperBallBtn"), {.icon = "UI/SuperBall/ball"});
}

}  // namespace vireo
