/*
 * Splits the granting of an owed bundle into two payees of the same kind, one for the wallet and
 * one for the rescue's coin task, so that each save is credited by its own step.
 */
#include "core/save/OwedBundle.h"

#include "core/save/SaveManager.h"
#include "events/animals/AnimalManager.h"

namespace vireo {

List<Owed::Payee> BundlePayees(std::string_view kind, std::function<RewardConfig(int amount)> bundle,
                               std::string_view reason, std::function<int()> held) {
    // The payees outlive this call, so `kind` and `reason`, which are only views, are copied into
    // strings.
    Owed::Payee wallet{
        std::string(kind), std::string(kind), std::move(held),
        [bundle, reason = std::string(reason)](int amount) { SaveManager::GrantIntoWallet(bundle(amount), reason); }};
    Owed::Payee rescue{fmt::format("{} rescue coins", kind), std::string(kind),
                       [] { return AnimalManager::TaskCount(AnimalTaskType::coin); },
                       [bundle](int amount) {
                           AnimalManager::DOAnimalTask(AnimalTaskType::coin, SaveManager::CoinsOf(bundle(amount)));
                       }};
    return {std::move(wallet), std::move(rescue)};
}

void WriteMainSave() {
    SaveManager::SaveGameData();
    SaveManager::Flush();
}

}  // namespace vireo
