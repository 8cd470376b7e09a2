/*
 * Keeps one application-wide list of held gains and works out what a counter shows by subtracting
 * them from the balance. Hold appends to it, Release uses it up from the oldest on, and both then
 * trigger the event for that kind's counter. Every access goes through Gains, which first drops
 * spent entries and those whose holder is gone, so there is no separate cleanup to call.
 */
#include "core/reward/Unshown.h"

#include "core/base/EventManager.h"
#include "core/base/Events.h"
#include "engine/base/AppLocal.h"

namespace vireo {
namespace {

struct HeldGain {
    HeldKind kind{};
    int amount = 0;
    Ref<Object> holder;
    // Tells a holder that has gone from one that was never given, since `holder` tests as empty in
    // both cases.
    bool hasHolder = false;
};

struct HeldGains {
    List<HeldGain> gains;
};

List<HeldGain>& Gains() {
    List<HeldGain>& gains = AppLocal<HeldGains>().gains;
    std::erase_if(gains, [](const HeldGain& gain) { return gain.amount <= 0 || (gain.hasHolder && !gain.holder); });
    return gains;
}

void Announce(HeldKind kind) {
    switch (kind) {
        case HeldKind::Coins: return Trigger(Event::ChangeCoin);
        case HeldKind::Lives:
        case HeldKind::UnlimitedMinutes: return Trigger(Event::OnUpdateLife);
        default: return Trigger(Event::ShownCountChanged);
    }
}

}  // namespace

namespace Unshown {

void Hold(HeldKind kind, int amount, const Ref<Object>& holder) {
    if (amount <= 0) return;
    Gains().push_back({kind, amount, holder, static_cast<bool>(holder)});
    // A grant made earlier in the frame may have moved the counter already.
    Announce(kind);
}

void Release(HeldKind kind, int amount) {
    for (HeldGain& gain : Gains()) {
        if (gain.kind != kind || amount <= 0) continue;
        // With holds of 30 and 50, releasing 40 empties the first and leaves 40 in the second;
        // whatever exceeds all the holds is dropped.
        const int released = std::min(gain.amount, amount);
        gain.amount -= released;
        amount -= released;
    }
    Announce(kind);
}

void ReleaseAll(HeldKind kind) {
    Release(kind, Held(kind));
}

void Entrust(HeldKind kind, const Ref<Object>& flyIn) {
    // An empty `flyIn` would mark the holds as having lost their holder, and the next access would
    // drop them.
    if (!flyIn) return;
    for (HeldGain& gain : Gains()) {
        if (gain.kind != kind || gain.hasHolder) continue;
        gain.holder = flyIn;
        gain.hasHolder = true;
    }
}

void Forget(HeldKind kind) {
    std::erase_if(Gains(), [kind](const HeldGain& gain) { return gain.kind == kind; });
}

int Held(HeldKind kind) {
    int held = 0;
    for (const HeldGain& gain : Gains()) {
        if (gain.kind == kind) held += gain.amount;
    }
    return held;
}

int Shown(HeldKind kind, int balance) {
    return std::max(balance - Held(kind), 0);
}

}  // namespace Unshown

}  // namespace vireo
