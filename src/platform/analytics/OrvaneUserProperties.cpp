// The stream's user properties.

#include "core/base/Global.h"
#include "core/difficulty/LevelRecordManager.h"
#include "core/save/SaveManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/net/Crypto.h"
#include "platform/analytics/OrvaneRecords.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

/// Put before the login in the account's digest. The social server keeps a plain digest of the login, so without it the
/// analytics and the server's file could be joined player by player.
constexpr std::string_view kAccountSalt = "vireo analytics account\n";

/// The social login is made of the device's id and logs in as the player, so neither leaves the game: a digest tells
/// players and devices apart as well.
std::string Digest(std::string_view id) {
    return Crypto::Hex(Crypto::Sha256(id));
}

// The same login gives the same account id every time. Changing the prefix would change every id,
// and known players would look like new ones.
std::string AccountDigest(std::string_view login) {
    return Digest(std::string(kAccountSalt).append(login));
}

}  // namespace

// `first_login_time` is the time of this call, not a saved one. Nothing here stops a second call,
// which would hand over a later time.
void OrvaneSdk::UserDataSetOnce() {
    Device& device = Service<Device>();
    const OrvaneUserData user{.account_id = AccountDigest(UserManager::GetUserInfo().googleId),
                              .device_id = Digest(device.UniqueId()),
                              .channel = "google play",
                              .area = device.Region(),
                              .first_login_time = CurrrentTime(DateTime::Now())};
    ToAndroidOrvaneUserData(user, UserCall::SetOnce);
}

void OrvaneSdk::UserDataUpdata() {
    const WalletData& wallet = SaveManager::GetWalletData();
    const int teamId = UserManager::GetUserInfo().teamId;
    // A team id of 0 means no team and is sent as -1 in both members; team 42 gives `team` 1 and
    // `team_id` 42.
    const OrvaneUserData user{.team = teamId != 0 ? kYes : kNo,
                              .team_id = teamId != 0 ? teamId : kNo,
                              .last_login_time = CurrrentTime(Global().life_login_time),
                              .last_pay_time = CurrrentTime(SaveManager::GetSingleData().last_iap_time),
                              .current_coin = wallet.coin,
                              .current_lev = wallet.curLevel};
    ToAndroidOrvaneUserData(user, UserCall::Update);
}

// `dataname` picks the one member to fill. The two counters are sent as 1 whatever `num` is, the
// two times take `num`, and only the revenue takes `price`: "total_ad_time" with 30 fills just
// `total_ad_time`, with 30. An unknown name fills nothing, yet the record is still handed over.
void OrvaneSdk::UserDataAdd(std::string_view dataname, int num, float price) {
    OrvaneUserData user;
    if (dataname == "total_login") user.total_login = 1;
    if (dataname == "total_ad_num") user.total_ad_num = 1;
    if (dataname == "total_ad_time") user.total_ad_time = num;
    if (dataname == "total_session_time") user.total_session_time = num;
    if (dataname == "total_revenue") user.total_revenue = price;
    ToAndroidOrvaneUserData(user, UserCall::Add);
}

void OrvaneSdk::UserRecordLevel() {
    const LevelRecordData& record = LevelRecordManager::GetRecordData();
    // The two `texiao` values ending in `_all` are divided by their level counts, 40 over 8 levels
    // giving 5; a count of 0 is replaced by 1 to avoid dividing by zero. The `_10` values are
    // passed on as they are.
    OrvaneRecordUserData user{.count_all = record.count_all,
                              .count_10 = record.count_10,
                              .count_hard_all = record.count_hard_all,
                              .count_hard_10 = record.count_hard_10,
                              .texiao_count_all = record.texiao_count_all / std::max(record.count_all, 1),
                              .texiao_count_10 = record.texiao_count_10,
                              .texiao_hard_all = record.texiao_hard_all / std::max(record.count_hard_all, 1),
                              .texiao_hard_10 = record.texiao_hard_10,
                              .fall_rate = static_cast<double>(LevelRecordManager::TunedPercent()),
                              .onetimerate = record.oneTimeRate_10,
                              .fuhuo_10 = record.fuhuo_10};
    // Here the divisor is the number of wins, not the level count used above. Before the first win
    // both members keep the record's defaults.
    if (record.winLevelCount > 0) {
        user.leftmoves_all = record.AvgRemainingMovesPct_all / record.winLevelCount;
        user.leftmoves_10 = record.AvgRemainingMovesPct_10;
    }
    // Hard levels need their own check, since a player may have wins but no hard ones.
    if (record.winHardLevelCount > 0) {
        user.leftmoves_hard_all = record.AvgRemainingMovesPct_hard_all / record.winHardLevelCount;
        user.leftmoves_hard_10 = record.AvgRemainingMovesPct_hard_10;
    }
    ToAndroidOrvaneUserData3(user, UserCall::Update);
}

// Only `abtest` is set, and the compact form leaves out the other properties, so this update
// carries no blanks for them.
void OrvaneSdk::UserLevelAbTest(std::string_view abtest) {
    ToAndroidOrvaneUserData({.abtest = std::string(abtest)}, UserCall::Update);
}

}  // namespace vireo
