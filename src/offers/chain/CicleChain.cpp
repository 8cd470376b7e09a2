#include "offers/chain/CicleChain.h"

#include "core/save/OwedRecord.h"
#include "core/save/SaveManager.h"
#include "engine/io/Resources.h"
#include "offers/shared/OfferTables.h"

namespace vireo::CicleChain {
namespace {

/// Its amount is the step from 1, since an amount of 0 is owed nothing.
constexpr std::string_view kOwedStep = "circle pack", kStep = "step";

List<RewardStep> StepRewards(int step) {
    const BookConfigs table = Resources::LoadTable<BookConfigs>("Configs/CiclePackConfigs");
    return step >= 0 && step < table.list.Count() ? table.list[step].list : List<RewardStep>{};
}

/// The step's goods, and the chain moved on past it.
Owed::Payees StepPayees() {
    return {{std::string(kStep), [](int step) {
                 SaveManager::GrantBundle({.list = StepRewards(step - 1)}, "cicle_reward");
                 MarkClaimed(step - 1);
             }}};
}

}  // namespace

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

void BuyStep(int step) {
    ++SaveManager::GetGameProgress().cicle_pack_buy;
    Owed::Keep(kOwedStep, {{std::string(kStep), step + 1}});
}

void GrantStep(int step) {
    // A free step is granted as it is claimed; a paid one as its result is left.
    if (Owed::Of(kOwedStep).empty()) Owed::Keep(kOwedStep, {{std::string(kStep), step + 1}});
    Owed::Pay(kOwedStep, StepPayees());
}

void PayOwedStep() {
    Owed::Pay(kOwedStep, StepPayees());
}

}  // namespace vireo::CicleChain
