#pragma once

#include <functional>
#include <map>

#include "engine/io/Reflect.h"
#include "engine/time/DateTime.h"

namespace vireo {

/// One amount that an owner has earned for the player and not yet paid.
struct OwedAmount {
    std::string owner;
    std::string kind;
    int amount = 0;

    RECORD(OwedAmount, owner, kind, amount)
};

/// As "Owed.save" stores it. A file of older code holds notes of payments beside the amounts too; they load unread,
/// and the amounts are owed as they stand.
struct OwedData {
    List<OwedAmount> amounts;

    RECORD(OwedData, amounts)
};

/// What is earned now but shown only later, by a show that pays it as it ends, such as the bonus phase's coins that
/// fly to the counter. It is kept in the frame that earns it and paid in the frame that its show ends, or, after a
/// kill, at the next launch or map entry. A payment and the record's forgetting are one change of the frame, which
/// reaches the disk in its one commit with the saves it paid into.
namespace Owed {

/// By kind; a kind at 0 is owed nothing.
using Amounts = std::map<std::string, int, std::less<>>;
/// By kind: what pays an amount of it into the live records.
using Payees = std::map<std::string, std::function<void(int amount)>, std::less<>>;

/// Replaces all that `owner` is owed. Empty amounts forget the owner.
void Keep(std::string_view owner, const Amounts& amounts);
/// All that `owner` is owed, which is forgotten.
Amounts Take(std::string_view owner);
/// Without taking it.
Amounts Of(std::string_view owner);
/// Gives each kind that `owner` is owed to its payee and forgets it; kinds that no payee pays stay owed. Gives what it
/// paid.
Amounts Pay(std::string_view owner, const Payees& payees);

/// A moment as an amount: whole seconds from the start of 2000, which last to 2068.
int AmountOf(DateTime moment);
DateTime MomentOf(int amount);

}  // namespace Owed

}  // namespace vireo
