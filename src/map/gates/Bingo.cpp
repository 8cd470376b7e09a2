// Deruv Izedi, the bingo of Monday to Thursday.

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "map/scene/ActivityManager.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 39;

/// The period's screen says when it has been seen: as it opens, or at the first period's tutorial flip.
bool BingoRuns() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    return progress.bingo_open && !progress.bingo_finish;
}
POPUP_CHECKS(Bingo, .stillApplies = BingoRuns);

}  // namespace

void InitLuckyBingo(MapEntry& entry) {
    GameProgress& progress = SaveManager::GetGameProgress();
    progress.bingo_open = entry.level >= kFirstLevel;
    if (!progress.bingo_open) return;

    const HalfWeek period = HalfWeek::Now();
    const bool isNew = !period.Is(progress.bingo_start_day, progress.bingo_type);
    const bool isPlayed = period.half == HalfWeek::Weekdays;
    // The old card is played out before a new one begins.
    const bool hasOldCard = isNew && ActivityManager::BingoHasCard();
    // The queue owes the period's popup until it has opened, and the first one's until its tutorial's flip.
    if (hasOldCard || (isPlayed && isNew)) UIPopManager::AddPopList(PopLayerName::Bingo);
    if (!hasOldCard) ActivityManager::BingoFinish();
    progress.bingo_finish = hasOldCard || !isPlayed;
    if (!progress.bingo_finish) entry.AddButton(entry.left, "UI/LuckyBingo/BingoBtn", "BingoBtn");
}

/// The first card to fade out shows them all.
void FlyBingoCard(const WonLevel& won) {
    const GameProgress& progress = SaveManager::GetGameProgress();
    const Ref<Object> button = won.Button("BingoBtn");
    if (!button || !progress.bingo_open || progress.bingo_finish) return Unshown::ReleaseAll(HeldKind::BingoCards);
    Unshown::Entrust(HeldKind::BingoCards,
                     DriftOnto(button, "UI/LuckyBingo/Image1", [] { Unshown::ReleaseAll(HeldKind::BingoCards); }));
}

void AddBingoCards(const WonLevel& won) {
    GameProgress& progress = SaveManager::GetGameProgress();
    Unshown::Forget(HeldKind::BingoCards);
    if (!progress.bingo_open || won.items < 1) return;
    progress.bingoCardNum += won.items;
    Unshown::Hold(HeldKind::BingoCards, won.items);
    SaveManager::SaveGameData();
    Trigger(Event::UpdateCardNum);
}

}  // namespace vireo
