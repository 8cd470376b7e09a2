#include "offers/chain/CicleChain.h"

#include "core/save/OwedRecord.h"
#include "core/save/SaveManager.h"
#include "engine/io/Resources.h"
#include "offers/shared/OfferTables.h"

namespace vireo::CicleChain {
namespace {

constexpr std::string_view kOwedStep = "circle pack", kStep = "step";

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

void OweStep(int step) {
    SaveManager::SaveGameData();
    SaveManager::Flush();
    // From 1, since an amount of 0 is owed nothing.
    Owed::Keep(kOwedStep, {{std::string(kStep), step + 1}});
}

void GrantStep(int step, const List<RewardStep>& rewards) {
    MarkClaimed(step);
    SaveManager::SaveRewardData(rewards, "cicle_reward");
    // On disk before it stops being owed.
    SaveManager::Flush();
    Owed::Take(kOwedStep);
}

void PayOwedStep() {
    const Owed::Amounts owed = Owed::Of(kOwedStep);
    const auto step = owed.find(kStep);
    if (step == owed.end()) return;
    const BookConfigs table = Resources::LoadTable<BookConfigs>("Configs/CiclePackConfigs");
    const int index = step->second - 1;
    GrantStep(index, index >= 0 && index < table.list.Count() ? table.list[index].list : List<RewardStep>{});
}

}  // namespace vireo::CicleChain
