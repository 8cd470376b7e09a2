// Handing records over, and the forms of their values.

#include "platform/analytics/OrvaneSdk.h"

#include <climits>
#include <span>

#include "core/base/Global.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "platform/analytics/OrvaneRecords.h"
#include "platform/services/Reporting.h"
#include "platform/services/Services.h"

namespace vireo {
namespace {

constexpr JsonOptions kCompact{.omitDefaults = true};

// `upTo` is inclusive. A table must be in rising order and its last bound must be INT_MAX.
struct Bucket {
    int upTo;
    const char* name;
};

constexpr Bucket kCoinBuckets[] = {{1000, "0~1000"},      {2000, "1001~2000"},    {3000, "2001~3000"},
                                   {5000, "3001~5000"},   {7000, "5001~7000"},    {9000, "7001~9000"},
                                   {12000, "9001~12000"}, {15000, "12001~15000"}, {INT_MAX, ">15000"}};
constexpr Bucket kIntervalBuckets[] = {{30, "0~30s"}, {89, "30~90s"}, {179, "90~180s"}, {INT_MAX, ">180s"}};
constexpr Bucket kStrongBoxBuckets[] = {
    {99, "0~100"}, {199, "101~200"}, {299, "201~300"}, {399, "301~400"}, {INT_MAX, "401~500"}};

// Finds the first bucket whose `upTo` is not below the value: 1000 coins give "0~1000" and 1001
// give "1001~2000". The closing INT_MAX keeps the search from running off the table, and a
// negative value falls into the first bucket.
const char* BucketOf(int value, std::span<const Bucket> buckets) {
    return std::ranges::lower_bound(buckets, value, {}, &Bucket::upTo)->name;
}

/// Either id is enough to log in to the social server as the player, so neither may reach the log.
OrvaneUserData WithoutLogin(OrvaneUserData userdata) {
    for (OptionalText* id : {&userdata.account_id, &userdata.device_id}) {
        // An id that is not set stays unset, so the log still shows whether there was one.
        if (*id) *id = "***";
    }
    return userdata;
}

}  // namespace

void OrvaneSdk::InitSDK() {
    Instance().javaSdkTool = &Service<AppPlugin>();
}

int OrvaneSdk::GetTimeIntervalOfNum(DateTime lasttime) {
    const int64_t seconds = (DateTime::Now() - lasttime).WholeSeconds();
    // A hundred years are about 3.2 billion seconds, more than an int holds, so they give INT_MAX,
    // which the interval buckets name ">180s".
    return std::in_range<int>(seconds) ? static_cast<int>(seconds) : INT_MAX;
}

std::string OrvaneSdk::GetTimeIntervalOfString(DateTime lasttime) {
    return BucketOf(GetTimeIntervalOfNum(lasttime), kIntervalBuckets);
}

std::string OrvaneSdk::GetStringCoinData(int coin) {
    return BucketOf(coin, kCoinBuckets);
}

std::string OrvaneSdk::GetStrongBoxMoney(int coin) {
    return BucketOf(coin, kStrongBoxBuckets);
}

void OrvaneSdk::OrvaneEvent(std::string_view eventName, const OrvaneEventData& data) {
    HandOverEvent(eventName, ToJson(data, kCompact));
}

void OrvaneSdk::OrvaneEvent2(std::string_view eventName, Value data) {
    HandOverEvent(eventName, WriteJson(data).Dump());
}

void OrvaneSdk::ToAndroidOrvaneUserData(const OrvaneUserData& userdata, UserCall type) {
    // The plugin gets the real ids and the log the masked copy; with the last two arguments
    // swapped, "***" would be sent as the ids.
    HandOverUserData(type, ToJson(userdata, kCompact), ToJson(WithoutLogin(userdata), kCompact));
}

void OrvaneSdk::ToAndroidOrvaneUserData3(const OrvaneRecordUserData& userdata, UserCall type) {
    // Without `kCompact`, members at their defaults are written too. Nothing is masked here, so an
    // id added to this record would reach the debug log.
    const std::string json = ToJson(userdata);
    HandOverUserData(type, json, json);
}

void OrvaneSdk::HandOverEvent(std::string_view eventName, const std::string& json) {
    if (Global().isDebug) Log::Info("OrvaneEvent:{}--->>>{}", eventName, json);
    // The plugin is null until `InitSDK`; an event that comes earlier is still logged in debug,
    // but it is not queued.
    if (AppPlugin* plugin = Instance().javaSdkTool) plugin->EventData(eventName, json);
}

void OrvaneSdk::HandOverUserData(UserCall type, const std::string& json, const std::string& loggedJson) {
    // Indexed by `UserCall`, so the names must keep the order SetOnce, Update, Add: Update is 1
    // and gives "OrvaneUserUpdate".
    constexpr Array<const char*, 3> kMethods{"OrvaneUserSetOnce", "OrvaneUserUpdate", "OrvaneUserAdd"};
    const char* method = kMethods[static_cast<int>(type)];
    if (Global().isDebug) Log::Info("{}:--->>>{}", method, loggedJson);
    if (AppPlugin* plugin = Instance().javaSdkTool) plugin->UserData(method, json);
}

}  // namespace vireo
