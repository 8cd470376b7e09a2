// Varad Ezor, which ten wins unlock.

#include "core/Core.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "races/ball/SuperBallBtn.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 291;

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

void CountSuperBallWin(const WonLevel&) {
    GameProgress& progress = SaveManager::GetGameProgress();
    Global().superBallCounted = progress.superball_appear && !progress.superball_open;
    if (!Global().superBallCounted) return;
    progress.superball_open = ++progress.superball_count >= kSuperBallWins;
    if (progress.superball_open) UIPopManager::AddPopList(PopLayerName::ActiveSuperBall);
}

void FlySuperBall(const WonLevel& won) {
    if (!Global().superBallCounted) return;
    const Ref<Object> button = won.Button("SuperBallBtn");
    HopOnto(button, {.icon = "UI/SuperBall/ball", .onLanded = [button] {
                         Global().superBallCounted = false;
                         button->GetComponent<SuperBallBtn>()->UpdateUI();
                     }});
}

}  // namespace vireo
