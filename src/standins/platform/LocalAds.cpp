/*
 * Plays the part of an ad network by sending the notices of an ad's life. Load marks a unit as
 * ready, Show uses that mark up and leads to Display, and Display reports the ad as shown, paid
 * and finally hidden. The mode is read afresh at each step, so a change of setting affects ads
 * already loaded.
 */
#include "standins/platform/LocalAds.h"

#include "engine/io/Settings.h"
#include "standins/platform/PlaceholderAd.h"
#include "standins/platform/StandIn.h"

namespace vireo {
namespace {

constexpr double kDollarsAnImpression = 0.004;

bool IsMode(std::string_view mode) {
    return Settings::Get("ads.mode") == mode;
}

}  // namespace

void LocalAds::Initialise() {
    StandIn::Record("ads.initialise");
    // In that mode the request is recorded but the initialised signal never comes.
    if (!IsMode("never-initialised")) StandIn::Answer([this] { initialised(); });
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
    StandIn::Record("ads.load " + unitId);
    // Capturing by value copies the string behind unitId, so the caller's own may be gone by the
    // time of the answer.
    StandIn::Answer([=, this] {
        if (IsMode("no-fill")) return notices({AdNotice::LoadFailed, format, unitId});
        m_ready.insert(unitId);
        notices({AdNotice::Loaded, format, unitId});
    });
}

void LocalAds::Show(AdFormat format, const std::string& unitId) {
    StandIn::Record("ads.show " + unitId);
    // The mark is removed even if the display then fails, so each show needs a new load. Loading a
    // unit twice still allows only one show.
    const bool wasReady = m_ready.erase(unitId) > 0;
    if (!wasReady || IsMode("display-failure"))
        return StandIn::Answer([=, this] { notices({AdNotice::DisplayFailed, format, unitId}); });
    // Unscaled, so that it also comes while the game is paused.
    CallAfterUnscaled(AppOwner(), 0, [=, this] { Display(format, unitId); });
}

void LocalAds::SetMuted(bool muted) {
    StandIn::Record(muted ? "ads.mute" : "ads.unmute");
}

void LocalAds::Display(AdFormat format, const std::string& unitId) {
    const auto close = [=, this](bool wasWatched) {
        // The reward comes before Hidden, so a listener that finishes up on Hidden already knows
        // of it.
        if (wasWatched) notices({AdNotice::RewardReceived, format, unitId});
        notices({AdNotice::Hidden, format, unitId});
    };
    notices({AdNotice::Displayed, format, unitId});
    notices({AdNotice::RevenuePaid, format, unitId, kDollarsAnImpression, "local network", "local dsp"});
    // If the placeholder is skipped or fails to open, the ad closes here unrewarded, so Displayed
    // is still followed by Hidden.
    if (IsMode("skipped") || !Guarded([&] { PlaceholderAd::Open(format, close); })) close(false);
}

}  // namespace vireo
