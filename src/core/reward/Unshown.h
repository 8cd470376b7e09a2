#pragma once

#include "engine/scene/Object.h"

namespace vireo {

/// What a counter on screen counts.
enum class HeldKind { Coins, Lives, UnlimitedMinutes };

/// Gains granted but not yet shown. A grant whose show comes later, such as a popup's fly-in, holds its amount here,
/// and the fly-in releases it as it lands; every counter shows its balance less what is held, so that the top bar moves
/// when the gain arrives, not behind the popup that grants it. It lives in memory only: a relaunch shows the balance.
namespace Unshown {

/// Until released, or until `holder` is gone, such as a scene whose fly-in a change of scene cut short. Without a
/// holder, until released. The counter follows at once, so the grant may come before it in the same frame.
void Hold(HeldKind kind, int amount, const Ref<Object>& holder = {});
/// As a fly-in lands, the oldest holds first; the counter moves at once.
void Release(HeldKind kind, int amount);
int Held(HeldKind kind);
/// What a counter shows of `balance`: that less what is held, never below 0.
int Shown(HeldKind kind, int balance);

}  // namespace Unshown

}  // namespace vireo
