// Varad Ezor, which ten wins unlock.

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "races/ball/SuperBallBtn.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 291;

}  // namespace

void InitSuperBall(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    // Worked out afresh at every entry. Below the first level an open ball is closed too, while
    // the count of wins is kept.
    progress.superball_appear = entry.level >= kFirstLevel;
    if (progress.superball_appear) {
        entry.AddButton(entry.left, "UI/SuperBall/SuperBallBtn", "SuperBallBtn");
    } else {
        progress.superball_open = false;
    }
}

void CountSuperBallWin(const WonLevel&) {
    GameProgress& progress = SaveManager::GetGameProgress();
    // Drops what an earlier win may have left held. After the early return below nothing is held,
    // and `FlySuperBall` takes that as its sign to do nothing.
    Unshown::Forget(HeldKind::SuperBallWins);
    if (!progress.superball_appear || progress.superball_open) return;
    Unshown::Hold(HeldKind::SuperBallWins, 1);
    // Counts first, then compares: with ten wins needed, a count of 9 becomes 10 and opens the
    // ball. Once it is open, the return above stops the counting.
    progress.superball_open = ++progress.superball_count >= kSuperBallWins;
    if (progress.superball_open) UIPopManager::AddPopList(PopLayerName::ActiveSuperBall);
    SaveManager::SaveGameData();
}

/// The button shows the win as the ball lands.
void FlySuperBall(const WonLevel& won) {
    if (Unshown::Held(HeldKind::SuperBallWins) < 1) return;
    const Ref<Object> ball =
        HopOnto(won.Button("SuperBallBtn"),
                {.icon = "UI/SuperBall/ball", .onLanded = [] { Unshown::ReleaseAll(HeldKind::SuperBallWins); }});
    // Without a ball no landing would release the win, so it is shown at once.
    ball ? Unshown::Entrust(HeldKind::SuperBallWins, ball) : Unshown::ReleaseAll(HeldKind::SuperBallWins);
}

}  // namespace vireo
