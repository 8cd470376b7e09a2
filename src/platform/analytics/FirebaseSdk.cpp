/*
 * Holds analytics back until a readiness check has passed, and copies the remote values into the
 * game's configuration. The work is a chain of callbacks: the check leads to the defaults and the
 * fetch, the fetch to activation, and activation to the copy into RemoteConfigData, AdSwitchConfig
 * and LevelRecordManager. If the check or the fetch fails, the chain stops with a logged error and
 * the configuration keeps the values it had.
 */
#include "platform/analytics/FirebaseSdk.h"

#include "core/difficulty/LevelRecordManager.h"
#include "core/save/RmbUserManager.h"
#include "core/save/SaveManager.h"
#include "engine/io/Prefs.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/config/AdSwitchConfig.h"
#include "platform/config/RemoteConfigData.h"
#include "platform/config/RemoteJson.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

// Ties a remote key to the int it fills through a pointer to member, so that one loop can copy the
// whole table and a new number needs only its field and a row.
struct RemoteNumber {
    const char* key;
    int RemoteConfigData::*field;
    /// What a successful fetch gives when the service has no value; not always the field's built-in value.
    std::optional<int> registeredDefault;
};

// The three dda rows leave the third value out, so registeredDefault is empty and InitRemoteConfig
// registers nothing for them. SyncRemoteConfigData still writes their fields, with what GetLong
// returns.
constexpr RemoteNumber kRemoteNumbers[] = {
    {"award_back_quit_time1", &RemoteConfigData::award_back_quit_time1, 3},
    {"award_back_quit_time2", &RemoteConfigData::award_back_quit_time2, 7},
    {"award_back_quit_time3", &RemoteConfigData::award_back_quit_time3, 14},
    {"award_back_quit_time4", &RemoteConfigData::award_back_quit_time4, 30},
    {"award_daily_quit_lv", &RemoteConfigData::award_daily_quit_lv, 20},
    {"win_coin_nomal", &RemoteConfigData::win_coin_nomal, 20},
    {"fail_max_num", &RemoteConfigData::fail_max_num, 4},
    {"hundred_level_reward", &RemoteConfigData::hundred_level_reward, 100},
    {"hundred_level_coin", &RemoteConfigData::hundred_level_coin, 500},
    {"ad_video_is_open", &RemoteConfigData::ad_video_is_open, 1},
    {"ad_video_start_lv", &RemoteConfigData::ad_video_start_lv, 51},
    {"dda_liansheng", &RemoteConfigData::dda_liansheng},
    {"dda_supercolor", &RemoteConfigData::dda_supercolor},
    {"dda_hard", &RemoteConfigData::dda_hard},
};

constexpr std::pair<const char*, AdSwitchConfig::Switch AdSwitchConfig::*> kRemoteSwitches[] = {
    {"taichi_ad_switch_1", &AdSwitchConfig::taichi_ad_switch_1},
    {"taichi_ad_switch_2", &AdSwitchConfig::taichi_ad_switch_2},
    {"install_ad_switch", &AdSwitchConfig::install_ad_switch},
    {"smallR_ad_switch", &AdSwitchConfig::smallR_ad_switch},
    {"middleR_ad_switch", &AdSwitchConfig::middleR_ad_switch},
    {"bigR_ad_switch", &AdSwitchConfig::bigR_ad_switch},
};

}  // namespace

void FirebaseSdk::FirebaseEvent(std::string_view name, const List<AnalyticsParameter>& parameters) {
    // The other two overloads end here, so this one test covers them as well.
    if (Instance().firebaseInitialized) Service<Analytics>().LogEvent(name, parameters);
}

void FirebaseSdk::FirebaseEvent(std::string_view events, std::string paramName, std::string paramValues) {
    FirebaseEvent(events, {AnalyticsParameter{std::move(paramName), std::move(paramValues)}});
}

// The number travels as text: 7 goes out as "7".
void FirebaseSdk::FirebaseEvent(std::string_view events, std::string paramName, int paramValues) {
    FirebaseEvent(events, std::move(paramName), std::to_string(paramValues));
}

void FirebaseSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (Instance().firebaseInitialized) Service<Analytics>().SetUserProperty(name, value);
}

void FirebaseSdk::initFirebase() {
    Service<Analytics>().CheckReadiness(OnReadiness);
}

void FirebaseSdk::OnReadiness(const Analytics::Readiness& readiness) {
    if (!readiness.usable) return Log::Error("Could not resolve all Firebase dependencies: {0}", readiness.status);
    // Must come before any call below that reports through this class, since FirebaseEvent and
    // SetUserProperty drop what they are given while it is false.
    Instance().firebaseInitialized = true;
    UserEventSdk::SetIsNewUser();
    // The defaults are handed over before the fetch starts, so that a key the service lacks has
    // its fallback by the time the values are read.
    InitRemoteConfig();
    FetchDataAsync();
    Log::Info("Firebase 初始化完成！！！");
    UserEventSdk::UserLevelGame(SaveManager::GetWalletData().curLevel);
}

void FirebaseSdk::InitRemoteConfig() {
    std::map<std::string, int> defaults;
    for (const RemoteNumber& number : kRemoteNumbers) {
        if (number.registeredDefault) defaults[number.key] = *number.registeredDefault;
    }
    Service<RemoteValues>().SetDefaults(std::move(defaults));
}

void FirebaseSdk::FetchDataAsync() {
    Log::Info("Fetching data...");
    Service<RemoteValues>().Fetch(FetchComplete);
}

void FirebaseSdk::FetchComplete(const RemoteValues::FetchResult& result) {
    // Pending and Failure both end the chain here, before anything is activated or copied.
    if (result.status == RemoteValues::Status::Pending) return Log::Error("Retrieval hasn't finished.");
    if (result.status == RemoteValues::Status::Failure)
        return Log::Error("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", "Failure");
    // Copies the time out of result, because result is a reference and the closure may run after
    // this call has returned. The sync sits inside the closure so that it reads the values after
    // activation.
    Service<RemoteValues>().Activate([time = result.time] {
        Log::Info("Remote data loaded and ready for use. Last fetch time {0}.", time.ToString());
        SyncRemoteConfigData();
    });
}

void FirebaseSdk::SyncRemoteConfigData() {
    const RemoteValues& remote = Service<RemoteValues>();
    // number.field is evaluated first and gives the pointer to member, which .* then applies to
    // the instance. A field is overwritten even when the service has no value for its key:
    // ad_video_start_lv then becomes 51, its registered default.
    for (const RemoteNumber& number : kRemoteNumbers)
        RemoteConfigData::Instance().*number.field = static_cast<int>(remote.GetLong(number.key));
    JsonRmbToList(remote.GetText("rmb_configs"));

    AdSwitchConfig& switches = AdSwitchConfig::Instance();
    for (const auto& [key, field] : kRemoteSwitches) switches.*field = AdSwitchConfig::JsonToData(remote.GetText(key));
    // Comes after the loop, so that the choice is made from six new switches and not from a mix of
    // old and new.
    switches.SetCurAdSwitch();

    LevelRecordManager::JsonToData(remote.GetText("fall_rate_config"));
}

void FirebaseSdk::JsonRmbToList(std::string_view jsonStr) {
    const auto table = ReadRemoteJson<RmbVideoConfig>(jsonStr);
    if (!table) return;
    // The table is taken whole or not at all: a short one leaves the present table in place, while
    // one with more than kTiers entries passes.
    if (table->rmb_configs.Count() < RmbVideoConfig::kTiers)
        return Log::Error("the remote rmb_configs is ignored: it needs {} entries", RmbVideoConfig::kTiers);
    RemoteConfigData::Instance().rmb_video_config = *table;
    // Runs after the new table is stored, so that an update which reads the table finds the new
    // one.
    RmbUserManager::Instance().UpdateRmbData();
}

void FirebaseSdk::JsonToList(std::string_view jsonStr) {
    const auto test = ReadRemoteJson<RemoteABTestData>(jsonStr);
    // A text that can't be read, or one without an abConfig, leaves the four values below as they
    // were.
    if (!test || !test->abConfig) return;
    RemoteConfigData& config = RemoteConfigData::Instance();
    config.fuhuo_video_day_limit_num = test->abConfig->fuhuo_video_day_limit_num;
    config.win_video_day_limit_num = test->abConfig->win_video_day_limit_num;
    config.fuhuo_video_max_num = test->abConfig->fuhuo_video_max_num;
    config.change_fall_rate = test->abConfig->change_fall_rate;
}

void FirebaseSdk::UpdateUserData() {
    const std::string userId = Prefs::GetString(kUserIdKey);
    if (!userId.empty()) Log::Info("UpdateUserData {}", userId);
}

void FirebaseSdk::getBundleVersion() {
    Instance().gameVersion = Service<AppPlugin>().getBundleVersion();
}

}  // namespace vireo
