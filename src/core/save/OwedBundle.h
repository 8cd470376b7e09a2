#pragma once

#include "core/reward/Reward.h"
#include "core/save/OwedRecord.h"

namespace vireo {

/// The payees of a bundle owed as `kind`, one for each save that granting it changes (see `Owed::Pay`): the main save,
/// which the payment's `persist` writes, and the rescue's task of coins, which writes its own file. `bundle` gives what
/// an amount of `kind` stands for, and `held` what the main save holds that granting it always changes.
List<Owed::Payee> BundlePayees(std::string_view kind, std::function<RewardConfig(int amount)> bundle,
                               std::string_view reason, std::function<int()> held);
/// Writes the main save at once: the `persist` of a payment with those payees.
void WriteMainSave();

}  // namespace vireo
