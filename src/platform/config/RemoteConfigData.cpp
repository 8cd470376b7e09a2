/*
 * Starts from built-in values and decides whether an ad or a hundred-level reward may be offered,
 * by comparing them with the save and the session. The gates only read the counters; they do not
 * count an ad as shown. Limits that depend on the player's coins go through `ByCoinTier`, and
 * repeating ones through `IsFirstOfEach`.
 */
#include "platform/config/RemoteConfigData.h"

#include "core/base/Global.h"
#include "core/save/SaveManager.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

// Not a special value to the gates: they test with `<`, so a count of 999 closes them.
constexpr int kUnlimited = 999;
constexpr int kFirstHundredLevel = 100;

// Without these the inherited values would all be 0, and the gates that ask for `== 1` would stay
// closed until a switch is applied.
constexpr AdValues kBuiltInAdValues{
    .ad_insert_open = 1,
    .ad_insert_day = 1,
    .ad_insert_lv = 15,
    .ad_insert_step = 2,
    .ad_insert_day_limit = kUnlimited,
    .ad_video_open = 1,
    .ad_video_lv = 12,
    .ad_video_day = 1,
    .ad_video_day_limit = kUnlimited,
    .ad_video_fuhuo = 9,
    .ad_video_fuhuo_day_limit = kUnlimited,
    .ad_video_double_day_limit = kUnlimited,
    .ad_video_openboosts_lv = 13,
    .ad_video_open_add3_lv = 15,
    .ad_video_fuhuo_lv = 15,
    .ad_video_double_lv = 10,
    .ad_banner_open = 1,
    .ad_banner_lv = 51,
    .ad_banner_refresh = 30,
    .ad_banner_day = 1,
    .dda_open = 1,
    .dda_lv = 100,
    .dda_coin = 1000,
    .dda_coin_big = 30000,
    .ad_video_day_limit_small = kUnlimited,
    .ad_video_fuhuo_small = kUnlimited,
    .ad_video_fuhuo_day_limit_small = kUnlimited,
    .ad_video_double_day_limit_small = kUnlimited,
    .ad_video_day_limit_big = kUnlimited,
    .ad_video_fuhuo_big = 2,
    .ad_video_fuhuo_day_limit_big = 12,
    .ad_video_double_day_limit_big = 12,
};

// A step of 2 picks 1, 3, 5 and so on. The test for 0 must come first, as it prevents a division
// by zero.
bool IsFirstOfEach(int step, int count) {
    return step != 0 && count % step == 1;
}

}  // namespace

RemoteConfigData::RemoteConfigData()
    : AdValues(kBuiltInAdValues), rmb_video_config(Resources::LoadTable<RmbVideoConfig>("Configs/rmb_configs")) {}

bool RemoteConfigData::IsOpenRewardAds() const {
    const SingleData& player = SaveManager::GetSingleData();
    return ad_video_open == 1 && Global().curLevel >= ad_video_lv &&
           player.video_all_accumulate_num < ad_video_day_limit && player.total_activity_day >= ad_video_day;
}

bool RemoteConfigData::IsOpenInsertAds() const {
    const SingleData& player = SaveManager::GetSingleData();
    return ad_insert_open == 1 && Global().curLevel >= ad_insert_lv &&
           player.insert_all_accumulate_num < ad_insert_day_limit && player.total_activity_day >= ad_insert_day;
}

// With the built-in values, a player in the big tier gets 2 video revives in a level and 12 in a
// day; both limits must have room.
bool RemoteConfigData::IsFuhuoRewardAds(int m_videoNum) const {
    const int inALevel = ByCoinTier(ad_video_fuhuo_small, ad_video_fuhuo, ad_video_fuhuo_big);
    const int inADay =
        ByCoinTier(ad_video_fuhuo_day_limit_small, ad_video_fuhuo_day_limit, ad_video_fuhuo_day_limit_big);
    return m_videoNum < inALevel && SaveManager::GetSingleData().video_fuhuo_accumulate_num < inADay;
}

bool RemoteConfigData::IsDoubleRewardAds() const {
    return SaveManager::GetSingleData().video_win_accumulate_num <
           ByCoinTier(ad_video_double_day_limit_small, ad_video_double_day_limit, ad_video_double_day_limit_big);
}

bool RemoteConfigData::IsInsertAdDue() const {
    return IsOpenInsertAds() && IsFirstOfEach(ad_insert_step, Global().playCount);
}

// With a step of 100 these are levels 101, 201 and so on; the lower bound keeps out level 1, which
// has the same remainder.
bool RemoteConfigData::IsHundredRewardLevel(int level) const {
    return level >= kFirstHundredLevel && IsFirstOfEach(hundred_level_reward, level);
}

// Walks down to the nearest reward level. With a step of 100, level 250 stops at 201 and gives
// 200, while level 60 never enters the loop and gives 59.
int RemoteConfigData::HundredMarkReached(int level) const {
    for (int reached = level; reached >= kFirstHundredLevel; --reached) {
        if (IsHundredRewardLevel(reached)) return reached - 1;
    }
    return level - 1;
}

// With the built-in bounds, 1000 coins are still small, 1001 to 30000 plain, and 30001 big.
int RemoteConfigData::ByCoinTier(int small, int plain, int big) const {
    const int coins = SaveManager::GetWalletData().coin;
    if (coins <= dda_coin) return small;
    return coins > dda_coin_big ? big : plain;
}

}  // namespace vireo
