#pragma once

#include <functional>
#include <map>
#include <optional>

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

/// What a payee's save held before a payment into it.
struct OwedHeld {
    std::string payee;
    int value = 0;

    bool operator==(const OwedHeld&) const = default;
    RECORD(OwedHeld, payee, value)
};

/// What an owner's amounts wait for, and how far their payment has come.
struct OwedState {
    std::string owner;
    /// What the save of the booking that earned them holds once that booking is on disk; without it they are owed
    /// as they stand.
    std::optional<int> booking;
    /// Once a payment has begun: what each payee's save held before it.
    List<OwedHeld> held;

    bool operator==(const OwedState&) const = default;
    RECORD(OwedState, owner, booking, held)
};

/// As "Owed.save" stores it. A file without states is as old as the record and loads with none.
struct OwedData {
    List<OwedAmount> amounts;
    List<OwedState> states;

    RECORD(OwedData, amounts, states)
};

/// What is earned now but paid only when a show has played it out. It is kept in a file of its own, saved with the
/// earning, so that a kill in between loses none of it. Its owner takes it back exactly once: when the show pays it,
/// or, after a kill, at the next launch.
///
/// The record and the saves that a payment changes are separate files, and a kill can fall between any two writes.
/// `Pay` therefore journals: it notes what each payee's save holds before paying it, and after a kill it pays again
/// only the payees whose saves still hold that. Amounts kept with a booking are owed only once the booking is on disk.
namespace Owed {

/// By kind; a kind at 0 is owed nothing.
using Amounts = std::map<std::string, int, std::less<>>;

/// Replaces all that `owner` is owed, and saves at once when that changed. Empty amounts forget the owner.
void Keep(std::string_view owner, const Amounts& amounts);
/// As above, for amounts earned with a booking in another save: they are owed only while `Payment::booking` gives
/// `booking`, which is what that save holds once the booking is on disk. Write that save after this, never before.
void Keep(std::string_view owner, const Amounts& amounts, int booking);
/// All that `owner` is owed, which is forgotten and saved. A kill can fall between this and the write of what it
/// pays: a payment into another save goes through `Pay`.
Amounts Take(std::string_view owner);
/// Without taking it.
Amounts Of(std::string_view owner);

/// A moment as an amount: whole seconds from the start of 2000, which last to 2068.
int AmountOf(DateTime moment);
DateTime MomentOf(int amount);

/// One place in one save that a kind is paid into. A kind may have several, one for each save it changes.
struct Payee {
    /// Unique among the payment's payees; the record notes their values under it.
    std::string name;
    std::string kind;
    /// What the save holds now; paying must change it, unless paying again changes nothing either.
    std::function<int()> held;
    /// Into the live record; the save may be written later, by `Payment::persist`.
    std::function<void(int amount)> pay;
};

struct Payment {
    List<Payee> payees;
    /// Writes what the payees left unwritten.
    std::function<void()> persist;
    /// For amounts kept with a booking: what the booking's save holds now.
    std::function<int()> booking;
};

/// Pays all that `owner` is owed of the kinds that the payees pay and forgets it, exactly once even if the app is
/// killed at any write on the way: after a kill, the next call pays the payees whose saves do not show the payment yet,
/// and only those. Kinds that no payee pays stay owed. Amounts whose booking never reached the disk are forgotten
/// unpaid. Gives what it paid.
Amounts Pay(std::string_view owner, const Payment& payment);
/// As `Pay`, but only to finish a payment that a kill cut off; what no payment has begun to pay stays owed. For an
/// owner whose payment waits for a show that comes too late to finish it: until then other payments may change its
/// saves.
Amounts Resume(std::string_view owner, const Payment& payment);

}  // namespace Owed

}  // namespace vireo
