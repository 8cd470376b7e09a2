#include "offers/chain/CicleChain.h"

#include "core/save/OwedBundle.h"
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

/// The price's booking: it grows with every paid step.
int BuysBooked() {
    return SaveManager::GetGameProgress().cicle_pack_buy;
}

/// The chain moves on in the main save's write of the step's goods, so that its place shows whether they are there.
/// After the last step that write also lowers the count of buys: a kill after it finds the booking gone, and rightly
/// pays nothing more, since the rescue's coins were written before it.
Owed::Payment StepPayment() {
    const auto chain = [] { return SaveManager::GetGameProgress().cicle_pack_index; };
    List<Owed::Payee> payees{{"chain", std::string(kStep), chain, [](int step) { MarkClaimed(step - 1); }}};
    for (Owed::Payee& payee : BundlePayees(
             kStep, [](int step) { return RewardConfig{.list = StepRewards(step - 1)}; }, "cicle_reward", chain))
        payees.push_back(std::move(payee));
    return {.payees = std::move(payees), .persist = WriteMainSave, .booking = BuysBooked};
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
    // Before the buy's write, and owed only once that is on disk.
    Owed::Keep(kOwedStep, {{std::string(kStep), step + 1}}, BuysBooked());
    WriteMainSave();
}

void GrantStep(int step) {
    // A free step is owed for the payment alone, which then holds for it too.
    if (Owed::Of(kOwedStep).empty()) Owed::Keep(kOwedStep, {{std::string(kStep), step + 1}});
    Owed::Pay(kOwedStep, StepPayment());
}

void PayOwedStep() {
    Owed::Pay(kOwedStep, StepPayment());
}

}  // namespace vireo::CicleChain
