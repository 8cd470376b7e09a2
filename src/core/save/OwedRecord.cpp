/*
 * Keeps what each owner has earned but not been paid, as a flat list of rows in one save file. Of
 * reads an owner's rows as a map, Keep replaces them, and Take and Pay are built from those two.
 */
#include "core/save/OwedRecord.h"

#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

const SaveFile<OwedData> kOwedSave{"Owed.save"};

DateTime AmountsStart() {
    return {2000, 1, 1};
}

}  // namespace

namespace Owed {

Amounts Of(std::string_view owner) {
    Amounts amounts;
    for (const OwedAmount& owed : kOwedSave->amounts) {
        // Rows of the same owner and kind add up: 20 and 30 are read as 50.
        if (owed.owner == owner) amounts[owed.kind] += owed.amount;
    }
    return amounts;
}

void Keep(std::string_view owner, const Amounts& amounts) {
    Amounts kept;
    for (const auto& [kind, amount] : amounts) {
        if (amount != 0) kept[kind] = amount;
    }
    // Unchanged amounts leave the list untouched. Zeros were dropped above, so a kind at 0
    // compares equal to one that is absent.
    if (kept == Of(owner)) return;
    List<OwedAmount>& all = kOwedSave->amounts;
    std::erase_if(all, [owner](const OwedAmount& owed) { return owed.owner == owner; });
    for (const auto& [kind, amount] : kept) all.push_back({std::string(owner), kind, amount});
}

Amounts Take(std::string_view owner) {
    Amounts amounts = Of(owner);
    if (!amounts.empty()) Keep(owner, {});
    return amounts;
}

Amounts Pay(std::string_view owner, const Payees& payees) {
    Amounts paid, left;
    for (const auto& [kind, amount] : Of(owner)) (payees.contains(kind) ? paid : left)[kind] = amount;
    if (paid.empty()) return {};
    // Forgotten first, so that a payee that keeps more for the same owner keeps it beside what is left.
    Keep(owner, left);
    for (const auto& [kind, amount] : paid) payees.find(kind)->second(amount);
    return paid;
}

int AmountOf(DateTime moment) {
    // One day after the start gives 86400. Fractions of a second are lost, and moments before the
    // start come out negative.
    const int64_t seconds = (moment - AmountsStart()).WholeSeconds();
    return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

DateTime MomentOf(int amount) {
    return AmountsStart().AddSeconds(amount);
}

}  // namespace Owed

}  // namespace vireo
