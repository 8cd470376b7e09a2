#pragma once

#include <string>

#include "engine/scene/Signal.h"

namespace vireo {

enum class AdFormat { Rewarded, Interstitial };

/// What the network tells about one ad unit.
struct AdNotice {
    enum Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, RewardReceived, Hidden };

    Kind kind;
    AdFormat format;
    std::string unitId;
    // Of `RevenuePaid` only.
    double dollars = 0;
    std::string networkName;
    std::string dspName;
};

/// The ad-mediation service. Notices come on the main thread, and never inside the call that causes them.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    Signal<> initialised;
    Signal<const AdNotice&> notices;

    virtual void Initialise() = 0;
    /// Gives exactly one `Loaded` or `LoadFailed`.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    /// Gives `DisplayFailed`; or `Displayed`, `RevenuePaid`, `RewardReceived` if it was earned, and `Hidden`.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    virtual void SetMuted(bool muted) = 0;
};

}  // namespace vireo
