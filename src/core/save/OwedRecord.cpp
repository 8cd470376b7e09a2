#include "core/save/OwedRecord.h"

#include "engine/base/Log.h"
#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

const SaveFile<OwedData> kOwedSave{"Owed.save"};

std::optional<OwedState> StateOf(std::string_view owner) {
    const List<OwedState>& states = kOwedSave->states;
    const auto found = std::ranges::find(states, owner, &OwedState::owner);
    return found == states.end() ? std::nullopt : std::optional(*found);
}

/// Replaces all that `owner` is owed and its state, and saves at once when that changed.
void Replace(std::string_view owner, const Owed::Amounts& amounts, OwedState state) {
    Owed::Amounts kept;
    for (const auto& [kind, amount] : amounts) {
        if (amount != 0) kept[kind] = amount;
    }
    state.owner = owner;
    std::optional<OwedState> stated;
    if (!kept.empty() && (state.booking || !state.held.empty())) stated = std::move(state);
    if (kept == Owed::Of(owner) && stated == StateOf(owner)) return;

    const auto isOwners = [owner](const auto& entry) { return entry.owner == owner; };
    List<OwedAmount>& all = kOwedSave->amounts;
    std::erase_if(all, isOwners);
    for (const auto& [kind, amount] : kept) all.push_back({std::string(owner), kind, amount});
    std::erase_if(kOwedSave->states, isOwners);
    if (stated) kOwedSave->states.push_back(std::move(*stated));
    // A failure is logged, and the next change tries again.
    kOwedSave.Save();
}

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
    Replace(owner, amounts, {});
}

void Keep(std::string_view owner, const Amounts& amounts, int booking) {
    Replace(owner, amounts, {.booking = booking});
}

Amounts Take(std::string_view owner) {
    Amounts amounts = Of(owner);
    if (!amounts.empty()) Keep(owner, {});
    return amounts;
}

Amounts Pay(std::string_view owner, const Payment& payment) {
    const Amounts owed = Of(owner);
    if (owed.empty()) return {};
    OwedState state = StateOf(owner).value_or(OwedState{});
    if (state.booking && (!payment.booking || payment.booking() != *state.booking)) {
        Log::Warning("what {} owes was earned with a booking that was lost, and is not paid", owner);
        Take(owner);
        return {};
    }
    Amounts paid, left;
    for (const auto& [kind, amount] : owed) {
        const bool isPaid = std::ranges::find(payment.payees, kind, &Payee::kind) != payment.payees.end();
        (isPaid ? paid : left)[kind] = amount;
    }
    if (paid.empty()) return {};

    // Decided before anything is paid, since payees into one save may share what they hold: the payees that a
    // payment cut off by a kill has paid already, whose saves no longer hold what was noted.
    const List<OwedHeld> noted = state.held;
    List<const Payee*> due;
    for (const Payee& payee : payment.payees) {
        if (!paid.contains(payee.kind)) continue;
        const auto before = std::ranges::find(noted, payee.name, &OwedHeld::payee);
        if (before == noted.end()) {
            state.held.push_back({payee.name, payee.held()});
        } else if (payee.held() != before->value) {
            continue;
        }
        due.push_back(&payee);
    }
    // Noted before anything is paid, so that a kill on the way leaves what each save held before.
    if (state.held != noted) Replace(owner, owed, state);
    for (const Payee* payee : due) payee->pay(paid.at(payee->kind));
    if (payment.persist) payment.persist();
    Keep(owner, left);
    return paid;
}

namespace {

DateTime AmountsStart() {
    return {2000, 1, 1};
}

}  // namespace

int AmountOf(DateTime moment) {
    const int64_t seconds = (moment - AmountsStart()).WholeSeconds();
    return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

DateTime MomentOf(int amount) {
    return AmountsStart().AddSeconds(amount);
}

Amounts Resume(std::string_view owner, const Payment& payment) {
    const std::optional<OwedState> state = StateOf(owner);
    if (!state || state->held.empty()) return {};
    return Pay(owner, payment);
}

}  // namespace Owed

}  // namespace vireo
