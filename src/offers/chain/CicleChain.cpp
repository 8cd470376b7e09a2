#include "offers/chain/CicleChain.h"

#include "core/save/SaveManager.h"
#include "offers/shared/OfferTables.h"

namespace vireo::CicleChain {

SkipRange Skipped(int next) {
    const int spending = SpendingTier() + SaveManager::GetGameProgress().cicle_pack_buy;
    const int end = std::min(kGroupSize * (spending + 1), kLastGroup);
    const int groupsBefore = next > 0 && next < end ? (next - 1) / kGroupSize + 1 : 1;
    return {kGroupSize * groupsBefore, end};
}

void MarkClaimed(int step) {
    GameProgress& progress = SaveManager::GetGameProgress();
    progress.cicle_pack_index = step + 1;
    if (progress.cicle_pack_index < kSteps) return;
    progress.cicle_pack_index = kLastGroup - kGroupSize;
    progress.cicle_pack_buy -= SpendingTier();
}

}  // namespace vireo::CicleChain
