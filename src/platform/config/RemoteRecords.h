#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

/// The values that differ between player segments. "lv" is a level, "day" a number of active days, "day_limit" a
/// count a day; "small" and "big" are the tiers of players with few and with many coins.
struct AdValues {
    int ad_insert_open = 0;
    int ad_insert_day = 0;
    int ad_insert_lv = 0;
    int ad_insert_step = 0;  ///< an interstitial every so many levels
    int ad_insert_day_limit = 0;
    int ad_video_open = 0;
    int ad_video_lv = 0;
    int ad_video_day = 0;
    int ad_video_day_limit = 0;
    int ad_video_fuhuo = 0;  ///< video revives in one level
    int ad_video_fuhuo_day_limit = 0;
    int ad_video_double_day_limit = 0;
    int ad_video_openboosts_lv = 0;
    int ad_video_open_add3_lv = 0;
    int ad_video_fuhuo_lv = 0;
    int ad_video_double_lv = 0;
    int ad_banner_open = 0;
    int ad_banner_lv = 0;
    int ad_banner_refresh = 0;
    int ad_banner_day = 0;
    int dda_open = 0;
    int dda_lv = 0;
    int dda_coin = 0;      ///< the small tier goes up to this
    int dda_coin_big = 0;  ///< the big tier begins above this
    int ad_video_day_limit_small = 0;
    int ad_video_fuhuo_small = 0;
    int ad_video_fuhuo_day_limit_small = 0;
    int ad_video_double_day_limit_small = 0;
    int ad_video_day_limit_big = 0;
    int ad_video_fuhuo_big = 0;
    int ad_video_fuhuo_day_limit_big = 0;
    int ad_video_double_day_limit_big = 0;

    RECORD(AdValues, ad_insert_open, ad_insert_day, ad_insert_lv, ad_insert_step, ad_insert_day_limit, ad_video_open,
           ad_video_lv, ad_video_day, ad_video_day_limit, ad_video_fuhuo, ad_video_fuhuo_day_limit,
           ad_video_double_day_limit, ad_video_openboosts_lv, ad_video_open_add3_lv, ad_video_fuhuo_lv,
           ad_video_double_lv, ad_banner_open, ad_banner_lv, ad_banner_refresh, ad_banner_day, dda_open, dda_lv,
           dda_coin, dda_coin_big, ad_video_day_limit_small, ad_video_fuhuo_small, ad_video_fuhuo_day_limit_small,
           ad_video_double_day_limit_small, ad_video_day_limit_big, ad_video_fuhuo_big, ad_video_fuhuo_day_limit_big,
           ad_video_double_day_limit_big)
};

/// One segment's values, as served and as saved.
struct AdSwitchData : AdValues {
    std::optional<std::string> user_type;

    DERIVED_RECORD(AdSwitchData, AdValues, user_type)
};

/// One spending tier. Only its starting price is in use.
struct RmbVideoData {
    std::string rmb_level;
    float rmb_start_price = 0;
    int fuhuo_video_day_limit_num = 0;
    int fuhuo_video_max_num = 0;
    int win_video_day_limit_num = 0;
    int game_opening_moves_switch = 0;
    int game_opening_items_switch = 0;
    int all_video_switch = 0;
    int all_video_day_limit_num = 0;

    RECORD(RmbVideoData, rmb_level, rmb_start_price, fuhuo_video_day_limit_num, fuhuo_video_max_num,
           win_video_day_limit_num, game_opening_moves_switch, game_opening_items_switch, all_video_switch,
           all_video_day_limit_num)
};

struct RmbVideoConfig {
    static constexpr int kTiers = 4;

    List<RmbVideoData> rmb_configs;

    RECORD(RmbVideoConfig, rmb_configs)
};

struct AbTestDataConfig {
    int fuhuo_video_day_limit_num = 0;
    int win_video_day_limit_num = 0;
    int fuhuo_video_max_num = 0;
    bool change_fall_rate = false;

    RECORD(AbTestDataConfig, fuhuo_video_day_limit_num, win_video_day_limit_num, fuhuo_video_max_num, change_fall_rate)
};

struct RemoteABTestData {
    std::string abType;
    std::optional<AbTestDataConfig> abConfig;

    RECORD(RemoteABTestData, abType, abConfig)
};

}  // namespace vireo
