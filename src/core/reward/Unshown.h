#pragma once

#include "engine/scene/Object.h"

namespace vireo {

/// What a counter on screen counts: the top bar's, and the map buttons' that a won level feeds.
enum class HeldKind {
    Coins,
    Lives,
    UnlimitedMinutes,
    BookPoints,     ///< the book or drone bar
    ChestSteps,     ///< the way to the half-week's chests
    TaskCount,      ///< the daily task's count
    SuperBallWins,  ///< the wins towards the super ball
    PiggyCoins,     ///< the piggy bank's coins
    BingoCards,     ///< the bingo's cards in hand
    MergeBoxes,     ///< the merge board's boxes in hand
    Milk,           ///< the ice-cream board's milk in hand
};

/// Gains granted but not yet shown. A grant whose show comes later, such as a popup's fly-in or an icon that hops onto
/// a map button, holds its amount here, and the fly-in releases it as it lands; every counter shows what is booked less
/// what is held, so that it moves when the gain arrives, not behind the popup or before the return to the map. It lives
/// in memory only: a relaunch shows what is booked.
namespace Unshown {

/// Until released, or until `holder` is gone, such as a scene whose fly-in a change of scene cut short. Without a
/// holder, until released or forgotten. The counter follows at once, so it comes after the grant, in the grant's frame:
/// a counter on screen then stays where it was. Held before the grant, the amount would first drop off the counter and
/// then roll back onto it as the grant came.
void Hold(HeldKind kind, int amount, const Ref<Object>& holder = {});
/// As a fly-in lands, the oldest holds first; the counter moves at once.
void Release(HeldKind kind, int amount);
/// Releases all that is held of `kind`.
void ReleaseAll(HeldKind kind);
/// As a fly-in starts: what is held of `kind` without a holder goes with `flyIn`, so that a fly-in cut short, by a
/// change of scene, holds nothing back once it is gone.
void Entrust(HeldKind kind, const Ref<Object>& flyIn);
/// A gain whose fly-in will not come, such as a won level's when the next level begins: the counter shows what is
/// booked. It does not move at once: nothing that shows the counter is on screen.
void Forget(HeldKind kind);
int Held(HeldKind kind);
/// What a counter shows of `booked`: that less what is held, never below 0.
int Shown(HeldKind kind, int booked);

}  // namespace Unshown

}  // namespace vireo
