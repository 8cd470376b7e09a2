#pragma once

#include "core/base/Singleton.h"
#include "platform/services/RemoteValues.h"
#include "platform/services/Reporting.h"

namespace vireo {

/// Wraps the analytics service and fetches the remote values. Until the service is ready, events are dropped.
class FirebaseSdk : public BaseSingelton<FirebaseSdk> {
public:
    /// The preference that holds the last social login.
    static constexpr std::string_view kUserIdKey = "UserId";

    bool firebaseInitialized = false;
    int gameVersion = 0;
    bool gameIsUpdata = false;

    static void FirebaseEvent(std::string_view name, const List<AnalyticsParameter>& parameters = {});
    static void FirebaseEvent(std::string_view events, std::string paramName, std::string paramValues);
    static void FirebaseEvent(std::string_view events, std::string paramName, int paramValues);
    static void SetUserProperty(std::string_view name, std::string_view value);

    /// Starts the readiness check and, after it, the one fetch of this launch.
    static void initFirebase();
    /// Takes a table of spending tiers, unless it is faulty or too short.
    static void JsonRmbToList(std::string_view jsonStr);
    /// Takes the values of a `RemoteABTestData`.
    static void JsonToList(std::string_view jsonStr);

    /// Logs the stored social login.
    static void UpdateUserData();
    static void getBundleVersion();
    static bool IsUpdata() { return Instance().gameIsUpdata; }

    // There is no user database behind these.
    static std::string GetValue(std::string_view /*namestr*/) { return ""; }
    static void writeNewUser(std::string_view /*userId*/) {}
    static void readUserData(std::string_view /*userId*/) {}

private:
    static void OnReadiness(const Analytics::Readiness& readiness);
    static void InitRemoteConfig();
    static void FetchDataAsync();
    static void FetchComplete(const RemoteValues::FetchResult& result);
    static void SyncRemoteConfigData();
};

}  // namespace vireo
