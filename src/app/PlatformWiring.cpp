/*
 * Registers an implementation behind each platform service. All are local except geolocation,
 * which becomes a web lookup when a setting gives a url for it. The choice is made at wiring, so a
 * later change of that setting does not replace the service already provided.
 */
#include "app/PlatformWiring.h"

#include "engine/io/Settings.h"
#include "platform/services/Services.h"
#include "standins/platform/LocalAccounts.h"
#include "standins/platform/LocalAds.h"
#include "standins/platform/LocalDevice.h"
#include "standins/platform/LocalRemoteValues.h"
#include "standins/platform/LocalReporting.h"

namespace vireo {
namespace {

std::unique_ptr<Geolocation> ChooseGeolocation() {
    const std::string url = Settings::Get("geo.url");
    // An empty value picks the local one, so the web lookup is never built without a url.
    if (url.empty()) return std::make_unique<LocalGeolocation>();
    return std::make_unique<WebGeolocation>(url);
}

}  // namespace

void WirePlatformServices() {
    ProvideService<Device>(std::make_unique<LocalDevice>());
    ProvideService<AdNetwork>(std::make_unique<LocalAds>());
    ProvideService<Analytics>(std::make_unique<LocalAnalytics>());
    ProvideService<RemoteValues>(std::make_unique<LocalRemoteValues>());
    ProvideService<AppPlugin>(std::make_unique<LocalPlugin>());
    ProvideService<Attribution>(std::make_unique<LocalAttribution>());
    ProvideService<SocialLogin>(std::make_unique<LocalSocialLogin>());
    ProvideService<StoreReview>(std::make_unique<LocalStoreReview>());
    ProvideService<Geolocation>(ChooseGeolocation());
}

}  // namespace vireo
