#pragma once

#include <map>

#include "engine/io/Reflect.h"

namespace vireo {

/// One amount that an owner has earned for the player and not yet paid.
struct OwedAmount {
    std::string owner;
    std::string kind;
    int amount = 0;

    RECORD(OwedAmount, owner, kind, amount)
};

/// As "Owed.save" stores it.
struct OwedData {
    List<OwedAmount> amounts;

    RECORD(OwedData, amounts)
};

/// What is earned now but paid only when a show has played it out. It is kept in a file of its own, saved with the
/// earning, so that a kill in between loses none of it. Its owner takes it back exactly once: when the show pays it,
/// or, after a kill, at the next launch.
namespace Owed {

/// By kind; a kind at 0 is owed nothing.
using Amounts = std::map<std::string, int, std::less<>>;

/// Replaces all that `owner` is owed, and saves at once when that changed. Empty amounts forget the owner.
void Keep(std::string_view owner, const Amounts& amounts);
/// All that `owner` is owed, which is forgotten and saved.
Amounts Take(std::string_view owner);
/// Without taking it.
Amounts Of(std::string_view owner);

}  // namespace Owed

}  // namespace vireo
