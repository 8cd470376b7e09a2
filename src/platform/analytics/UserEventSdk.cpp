/*
 * Passes game events to both analytics facades, user properties to Firebase alone, and ad events
 * to the attribution service. The number form of `Event` turns its value into text and joins the
 * text form. `SetIsNewUser` and `UserLevelGame` both count days from a first login kept in the
 * prefs, and whichever runs first on a new install stores it.
 */
#include "platform/analytics/UserEventSdk.h"

#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "platform/analytics/FirebaseSdk.h"
#include "platform/analytics/UmengSdk.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

constexpr std::string_view kFirstLoginKey = "first_login_day";
constexpr std::string_view kReportedDayKey = "user_login_day";

/// Whole days. A missing or unreadable first login becomes now.
int DaysSinceFirstLogin() {
    // Counted from the moment of the first login, not from midnight: 23 hours later is still day
    // 0, 25 hours later is day 1.
    if (const auto first = DateTime::TryParse(Prefs::GetString(kFirstLoginKey)))
        return (DateTime::Now() - *first).Days();
    Prefs::SetString(kFirstLoginKey, DateTime::Now().ToString());
    return 0;
}

}  // namespace

void UserEventSdk::Event(std::string_view eventName, const std::string& paramName, int paramValues) {
    Event(eventName, paramName, std::to_string(paramValues));
}

void UserEventSdk::Event(std::string_view eventName, const std::string& paramName, const std::string& paramValues) {
    UmengSdk::Event(eventName, {{paramName, paramValues}});
    FirebaseSdk::FirebaseEvent(eventName, paramName, paramValues);
}

void UserEventSdk::SetUserProperty(std::string_view name, std::string_view value) {
    FirebaseSdk::SetUserProperty(name, value);
}

void UserEventSdk::SetIsNewUser() {
    const int days = DaysSinceFirstLogin();
    SetUserProperty("isNew", days == 0 ? "true" : "false");
    SetUserProperty("days", std::to_string(days));
}

void UserEventSdk::UserLevelGame(int levelValues) {
    const int days = DaysSinceFirstLogin();
    // Once "day3" has been sent, further levels on day 3 stop here.
    if (days == Prefs::GetInt(kReportedDayKey)) return;
    Prefs::SetInt(kReportedDayKey, days);
    Event("level_user_start", fmt::format("day{}", days), levelValues);
}

void UserEventSdk::AdjustIntersAd() {
    Service<Attribution>().TrackEvent(Settings::Get("attribution.interstitial_token", "inters"));
}

void UserEventSdk::AdjustRewardAd() {
    Service<Attribution>().TrackEvent(Settings::Get("attribution.rewarded_token", "reward"));
}

void UserEventSdk::OpenAPPinMarket() {
    UmengSdk::openAPPinMarket();
}

}  // namespace vireo
