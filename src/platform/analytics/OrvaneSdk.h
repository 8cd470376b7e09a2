#pragma once

#include "core/base/Singleton.h"
#include "engine/time/DateTime.h"

namespace vireo {

class AppPlugin;
struct OrvaneEventData;
struct OrvaneRecordUserData;
struct OrvaneUserData;

/// Builds the records of the app's own event stream and hands them to the plugin. Before `InitSDK` they are dropped;
/// the counters in the save are kept either way.
class OrvaneSdk : public BaseSingelton<OrvaneSdk> {
public:
    /// How the stream writes a flag.
    static constexpr int kYes = 1;
    static constexpr int kNo = -1;

    static void InitSDK();

    // The session.
    static void SetFristLoginGameEvent();
    static void SetEndGameEvent();
    /// Counts today's visit, and with `is_add` this launch. Gives the number of days with `is_frist`, else of launches.
    static int GetMaxDay(int is_frist, int is_add);

    // Play.
    static void SetLevelStartEvent();
    /// `result` is "level_win" or "level_quit". Zeroes the step counters of `Global`.
    static void SetLevelEndEvent(std::string_view result, float leftProgress);
    static void SetFuhuoEvent(std::string_view fuhuoType, int fuhuoCount, float leftProgress);
    static void SetWelcomeGiftEvent(int welcometype);
    static void SetDailyClaimEvent(int welcometype);
    /// `change_type` and `type` are "Get" or "Use".
    static void SetCurrencyEvent(std::string_view change_type, std::string_view reason, int count);
    static void UseBoostsEvent(std::string_view boost_name, std::string_view type, int num);

    // Ads. `is_ads_play` and the like are `kYes` or `kNo`.
    static void SetClickRewardADSEvent(int is_ads_play, std::string_view reward_ads_entry);
    static void SetInterstitialEvent(int is_ads_play);
    static void SetAdEcpmData(float ecpm);
    static void SetRewardCacheEvent(int is_loaded, std::string_view unitId);
    static void SetInterstitialCacheEvent(int is_loaded, std::string_view unitId);
    static void SetCloseAdEvent(int is_get_reward);
    static void SetRemoveAds();

    // User properties.
    static void UserDataSetOnce();
    static void UserDataUpdata();
    static void UserDataAdd(std::string_view dataname, int num, float price);
    static void UserRecordLevel();
    static void UserLevelAbTest(std::string_view abtest);
    /// The app has no properties of its own.
    static void AppDataUpdata() {}

    // The stream's forms of values.
    /// Whole seconds until now, at most the largest int.
    static int GetTimeIntervalOfNum(DateTime lasttime);
    static std::string GetTimeIntervalOfString(DateTime lasttime);
    static std::string GetStringCoinData(int coin);
    static std::string GetStrongBoxMoney(int coin);
    static std::string CurrrentTime(DateTime time) { return time.ToString(); }

private:
    enum class UserCall { SetOnce, Update, Add };

    /// Leaves out the members that are not set.
    static void OrvaneEvent(std::string_view eventName, const OrvaneEventData& data);
    /// These two write every member.
    template <class T>
    static void OrvaneEventNoNull(std::string_view eventName, const T& data) {
        OrvaneEvent2(eventName, ValueOf(data));
    }
    static void OrvaneEvent2(std::string_view eventName, Value data);
    static void ToAndroidOrvaneUserData(const OrvaneUserData& userdata, UserCall type);
    static void ToAndroidOrvaneUserData3(const OrvaneRecordUserData& userdata, UserCall type);
    static void HandOverEvent(std::string_view eventName, const std::string& json);
    static void HandOverUserData(UserCall type, const std::string& json, const std::string& loggedJson);

    AppPlugin* javaSdkTool = nullptr;
};

}  // namespace vireo
