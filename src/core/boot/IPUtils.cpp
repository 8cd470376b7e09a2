/*
 * Decides whether the player's country is allowed and keeps the verdict as a preference. One way
 * asks the geolocation service and wants its country and the device's region both on the allowed
 * list; the other checks the region alone against a list of excluded ones. The verdict is written
 * before the caller's action runs, and a failed request writes none.
 */
#include "core/boot/IPUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Required.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "platform/services/Device.h"
#include "platform/services/Geolocation.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

constexpr std::string_view kCountryKey = "exclude_country";
enum CountryVerdict { kExcluded = 1, kAllowed = 2 };

constexpr std::string_view kAllowedCountries[] = {"US", "CH", "AU", "KR", "CA", "DK", "GB", "NZ", "JP", "HK", "AT",
                                                  "SE", "DE", "NL", "BE", "TW", "FR", "ES", "IT", "CZ", "CS"};
constexpr std::string_view kExcludedRegions[] = {"BR", "IN", "ID", "TR", "MX", "PH", "VN", "EG", "AR", "TH"};

bool IsListed(const auto& countries, std::string_view code) {
    return std::ranges::find(countries, code) != std::end(countries);
}

/// Filled in when the service has answered.
std::shared_ptr<std::optional<HttpReply>> AskService() {
    // Shared by the callback and the waiting routine, so the slot lives until both have let go of
    // it.
    const auto reply = std::make_shared<std::optional<HttpReply>>();
    Service<Geolocation>().Locate(AppOwner(), [reply](const HttpReply& answer) { *reply = answer; });
    return reply;
}

}  // namespace

bool IPUtils::IsCountryKnown() {
    return Prefs::HasKey(kCountryKey);
}

Routine IPUtils::GetWANIpStr(Action action) {
    const auto reply = AskService();
    while (!*reply) co_await NextFrame();
    const auto answer = Required(*reply, "the reply");
    if (answer.Ok()) {
        StoreAnswer(answer.body);
    } else {
        // Nothing is stored here, so `IsCountryKnown` gives what it gave before, and a later
        // launch can ask again.
        Log::Info("{} 网络错误！", answer.error);
    }
    action();
}

void IPUtils::StoreAnswer(std::string_view body) {
    const std::string country = Json::Parse(body, "the geolocation answer")["countryCode"].AsString();
    const std::string region = Service<Device>().Region();
    Log::Info("phone code {}", region);
    Log::Info("contry code {}", country);
    // A country of "US" with a region of "BR" is excluded, because "BR" is not on the allowed
    // list.
    const bool allowed = IsListed(kAllowedCountries, country) && IsListed(kAllowedCountries, region);
    Prefs::SetInt(kCountryKey, allowed ? kAllowed : kExcluded);
    Log::Info("{}", allowed ? "属于白名单国家！" : "屏蔽国家！");
}

void IPUtils::GetWANIpStr2(const Action& action) {
    // A region on neither list, such as "FI", is allowed here but excluded by `StoreAnswer`.
    const bool excluded = IsListed(kExcludedRegions, Service<Device>().Region());
    Prefs::SetInt(kCountryKey, excluded ? kExcluded : kAllowed);
    Log::Info("{}", excluded ? "属于屏蔽国家！" : "属于正常国家！");
    if (action) action();
}

}  // namespace vireo
