#include "core/save/OwedRecord.h"

#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

const SaveFile<OwedData> kOwedSave{"Owed.save"};

}  // namespace

namespace Owed {

Amounts Of(std::string_view owner) {
    Amounts amounts;
    for (const OwedAmount& owed : kOwedSave->amounts) {
        if (owed.owner == owner) amounts[owed.kind] += owed.amount;
    }
    return amounts;
}

void Keep(std::string_view owner, const Amounts& amounts) {
    Amounts kept;
    for (const auto& [kind, amount] : amounts) {
        if (amount != 0) kept[kind] = amount;
    }
    if (kept == Of(owner)) return;
    List<OwedAmount>& all = kOwedSave->amounts;
    std::erase_if(all, [owner](const OwedAmount& owed) { return owed.owner == owner; });
    for (const auto& [kind, amount] : kept) all.push_back({std::string(owner), kind, amount});
    // A failure is logged, and the next change tries again.
    kOwedSave.Save();
}

Amounts Take(std::string_view owner) {
    Amounts amounts = Of(owner);
    if (!amounts.empty()) Keep(owner, {});
    return amounts;
}

}  // namespace Owed

}  // namespace vireo
