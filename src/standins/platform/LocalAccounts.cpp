/*
 * Answers login, store review and location requests on the machine itself, as the settings direct.
 * Each request is recorded first and its result is delivered through StandIn::Answer. The login
 * lives in Prefs, while whether login is available is held in memory and has to be set by
 * Initialise before LogIn can succeed.
 */
#include "standins/platform/LocalAccounts.h"

#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "standins/platform/StandIn.h"

namespace vireo {
namespace {

// The presence of this key is what being logged in means; its value is the user id.
constexpr std::string_view kLoginKey = "standin_login";

}  // namespace

void LocalSocialLogin::Initialise(Action done, std::function<void(bool)>) {
    StandIn::Record("login.initialise");
    StandIn::Answer([=, this] {
        // Set before done runs, so the caller can ask IsInitialised from inside it.
        m_initialised = Settings::Get("login.mode") != "unavailable";
        done();
    });
}

void LocalSocialLogin::ActivateApp() {
    StandIn::Record("login.activate");
}

void LocalSocialLogin::LogIn(const List<std::string>& readPermissions, Action done) {
    StandIn::Record("login.in " + Join(readPermissions, " "));
    StandIn::Answer([=, this] {
        // A cancelled or unavailable login still calls done, so the caller has to check
        // IsLoggedIn. An earlier login is left in place.
        if (m_initialised && Settings::Get("login.mode") != "cancel")
            Prefs::SetString(kLoginKey, Settings::Get("login.user_id", "local-player"));
        done();
    });
}

void LocalSocialLogin::LogOut() {
    StandIn::Record("login.out");
    Prefs::DeleteKey(kLoginKey);
}

bool LocalSocialLogin::IsLoggedIn() const {
    return Prefs::HasKey(kLoginKey);
}

std::string LocalSocialLogin::UserId() const {
    return Prefs::GetString(kLoginKey);
}

void LocalStoreReview::RequestReviewFlow(Owner owner, std::function<void(ReviewError, const ReviewInfo&)> done) {
    StandIn::Record("review.request");
    // Read when the request is made, so a later change of the setting does not affect this answer.
    const bool fails = Settings::Get("review.mode") == "request-failure";
    StandIn::Answer([=] { fails ? done(ReviewError::RequestFailed, {}) : done(ReviewError::NoError, {"local"}); },
                    owner);
}

void LocalStoreReview::LaunchReviewFlow(Owner owner, const ReviewInfo& info, std::function<void(ReviewError)> done) {
    StandIn::Record("review.launch");
    // RequestReviewFlow hands out the ticket "local"; an info without a ticket fails just as the
    // setting would make it.
    const bool fails = info.ticket.empty() || Settings::Get("review.mode") == "launch-failure";
    StandIn::Answer([=] { done(fails ? ReviewError::LaunchFailed : ReviewError::NoError); }, owner);
}

void LocalGeolocation::Locate(Owner owner, std::function<void(const HttpReply&)> done) {
    StandIn::Record("geo.locate");
    Device& device = Service<Device>();
    // Starts as a failure and is replaced as a whole when there is a network, so no error text is
    // left in a good reply.
    HttpReply reply{.error = "the device is offline"};
    if (device.InternetReachability() != Reachability::None)
        reply = {200, Json::Object({{"countryCode", Settings::Get("geo.country", device.Region())}}).Dump()};
    StandIn::Answer([=] { done(reply); }, owner);
}

}  // namespace vireo
