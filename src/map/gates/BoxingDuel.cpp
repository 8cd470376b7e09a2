// The boxing duel, Friday to Sunday.

#include "core/base/EventManager.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "races/duel/BoxingDuelManager.h"
#include "races/duel/LightingCtrl.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 70;
constexpr const char* kButton = "BoxingBtn";

/// Its start and its result belong to the weekend's duel. The screen says when it has been seen: as it opens, or at the
/// reset of the result that it shows.
bool DuelRuns() {
    return !IsMondayToThursday() && BoxingDuelManager::GetBoxingDuelData().boxing_start_day == WeekOfYesterday();
}
POPUP_CHECKS(BoxingFinish, .stillApplies = DuelRuns);

/// Even a win that has not been claimed ends with its weekend.
void CloseForWeekdays(BoxingDuelData& duel) {
    duel.isAppear = duel.isFinish = false;
    if (!std::exchange(duel.isOpen, false)) return;
    BoxingDuelManager::SaveData();
    Trigger(Event::PvpStartGame);
}

}  // namespace

void InitBoxingDuel(MapEntry& entry) {
    BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
    if (entry.level < kFirstLevel) {
        duel.isAppear = duel.isOpen = false;
        return;
    }
    if (IsMondayToThursday()) return CloseForWeekdays(duel);
    if (duel.boxing_start_day != WeekOfYesterday()) {
        BoxingDuelManager::BeginWeekend(WeekOfYesterday());
        UIPopManager::AddPopList(PopLayerName::BoxingFinish);
    } else if (duel.isOpen && duel.isFinish && !Global().firstLogin) {
        // The queue owes a decided result until the result screen resets the duel, and a launch shows it first. In
        // the run the queue opens only what is queued: a result closed unclaimed, or one that the clock decided, comes
        // again after each level.
        UIPopManager::AddPopList(PopLayerName::BoxingFinish);
    }
    entry.AddButton(entry.left, "UI/BoxingDuel/BoxingBtn", kButton);
}

/// The win has landed them, and left them in the record until the duel screen shows them.
void FlyDuelHits(const WonLevel& won) {
    const BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
    const int hits = duel.isOpen ? duel.curLightGet : 0;
    if (hits < 1) return;
    const Hop hop{.icon = "UI/BoxingDuel/lighting2", .from = {100, -50}, .scale = 1.2f};
    if (const Ref<Object> icon = HopOnto(won.Button(kButton), hop)) icon->GetComponent<LightingCtrl>()->SetNum(hits);
}

}  // namespace vireo
