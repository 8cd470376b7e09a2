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

bool IsPaying(std::string_view owner) {
    const std::optional<OwedState> state = StateOf(owner);
    return state && !state->held.empty();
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
    for (const auto& [kind, amount] : owed) {
        if (std::ranges::find(payment.payees, kind, &Payee::kind) == payment.payees.end())
            Log::Error("{} owes {} {} that nothing pays", owner, amount, kind);
    }

    // Noted before anything is paid, so that a kill on the way leaves what each save held before.
    const bool isResumed = !state.held.empty();
    if (!isResumed) {
        for (const Payee& payee : payment.payees) {
            if (owed.contains(payee.kind)) state.held.push_back({payee.name, payee.held()});
        }
        Replace(owner, owed, state);
    }
    for (const Payee& payee : payment.payees) {
        const auto amount = owed.find(payee.kind);
        if (amount == owed.end()) continue;
        const auto before = std::ranges::find(state.held, payee.name, &OwedHeld::payee);
        // The payment that was cut off reached this save already.
        if (isResumed && before != state.held.end() && payee.held() != before->value) continue;
        payee.pay(amount->second);
    }
    if (payment.persist) payment.persist();
    Take(owner);
    return owed;
}

}  // namespace Owed

}  // namespace vireo
