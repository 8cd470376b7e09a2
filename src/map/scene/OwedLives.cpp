/*
 * Each debt lands in the general ledger, through its constructor, and in a list of lives alone,
 * which lets LandOwedLives settle these without touching other debts.
 */
#include "map/scene/OwedLives.h"

#include "core/lives/LifeManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/AppLocal.h"

namespace vireo {
namespace {

struct LivesInFlight {
    std::vector<Debt> debts;
};

}  // namespace

Debt OweLives(int lives) {
    return AppLocal<LivesInFlight>().debts.emplace_back([lives](bool) {
        lives == 1 ? LifeManager::AddLife(1) : LifeManager::RestoreMaxLife();
        SaveManager::SaveGameData();
    });
}

void LandOwedLives() {
    // Debts settled elsewhere may still be listed; settling them again does nothing.
    for (const Debt& debt : std::exchange(AppLocal<LivesInFlight>().debts, {})) debt.Settle();
}

}  // namespace vireo
