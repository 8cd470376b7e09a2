#pragma once

// The records of the app's own event stream. The backend knows their members by name and order; -1 stands for "no",
// because compact records leave a 0 out.

#include "engine/io/Reflect.h"

namespace vireo {

/// Left out of a compact record until it is set.
using OptionalText = std::optional<std::string>;

/// Compact: each event sets a few members.
struct OrvaneEventData {
    int is_first_open = 0;
    int total_login_day = 0;
    OptionalText network;
    int play_time = 0;
    int between_open_with_play_time = 0;
    int current_lev = 0;
    int is_pay_player = 0;
    OptionalText current_coin;  ///< a bucket, such as "0~1000"
    int is_buy_no_adv = 0;
    int is_adv_play = 0;
    OptionalText play_entry;
    int is_get_reward = 0;
    int watch_adv_time = 0;
    int is_first_play_adv = 0;
    OptionalText adv_value;  ///< the tier of the ad
    int is_adv_cache_finish = 0;
    OptionalText cache_run_scene;  ///< the ad unit
    OptionalText cache_time_interval;
    int high_adv_lose_counter = 0;
    int medium_adv_lose_counter = 0;
    OptionalText adv_type;
    OptionalText award_back_type;
    OptionalText award_daily_type;
    int ad_daycount = 0;
    float ad_ecpm = 0;
    float current_coin_int = 0;
    OptionalText boost_name;
    OptionalText boost_type;
    int boosts_num = 0;

    RECORD(OrvaneEventData, is_first_open, total_login_day, network, play_time, between_open_with_play_time,
           current_lev, is_pay_player, current_coin, is_buy_no_adv, is_adv_play, play_entry, is_get_reward,
           watch_adv_time, is_first_play_adv, adv_value, is_adv_cache_finish, cache_run_scene, cache_time_interval,
           high_adv_lose_counter, medium_adv_lose_counter, adv_type, award_back_type, award_daily_type, ad_daycount,
           ad_ecpm, current_coin_int, boost_name, boost_type, boosts_num)
};

/// The end of a level, in full.
struct OrvaneEventLevelData {
    std::string result;
    std::string current_coin;
    int current_coin_int = 0;
    int is_pay_player = 0;
    int current_lev = 0;
    int fuhuo_step = 0;
    int left_step = 0;
    int supercolorball = 0;
    int liansheng = 0;  ///< the win streak
    int retry_count = 0;
    int invalid5steps = 0;
    int invalid3steps = 0;
    float left_progress = 0;
    int dda_level = 0;

    RECORD(OrvaneEventLevelData, result, current_coin, current_coin_int, is_pay_player, current_lev, fuhuo_step,
           left_step, supercolorball, liansheng, retry_count, invalid5steps, invalid3steps, left_progress, dda_level)
};

/// A revive, in full.
struct OrvaneEventFuhuoData {
    std::string current_coin;
    int current_coin_int = 0;
    int current_lev = 0;
    int retry_count = 0;
    std::string fuhuo_type;
    int fuhuo_count = 0;
    float left_progress = 0;

    RECORD(OrvaneEventFuhuoData, current_coin, current_coin_int, current_lev, retry_count, fuhuo_type, fuhuo_count,
           left_progress)
};

/// A gain or spending of coins, in full.
struct CurrencyData {
    int current_coin_int = 0;
    int current_lev = 0;
    std::string currency_name;
    std::string change_type;
    std::string change_reason_first;
    int currency_change_cnt = 0;

    RECORD(CurrencyData, current_coin_int, current_lev, currency_name, change_type, change_reason_first,
           currency_change_cnt)
};

/// User properties, compact.
struct OrvaneUserData {
    OptionalText account_id;
    OptionalText device_id;
    OptionalText channel;
    OptionalText area;
    int team = 0;
    int team_id = 0;
    OptionalText first_login_time;
    OptionalText last_login_time;
    int total_login = 0;
    int total_session_time = 0;
    OptionalText last_pay_time;
    float total_revenue = 0;
    int current_coin = 0;
    int current_lev = 0;
    int total_ad_num = 0;
    int total_ad_time = 0;
    OptionalText abtest;

    RECORD(OrvaneUserData, account_id, device_id, channel, area, team, team_id, first_login_time, last_login_time,
           total_login, total_session_time, last_pay_time, total_revenue, current_coin, current_lev, total_ad_num,
           total_ad_time, abtest)
};

/// Level statistics as user properties, in full.
struct OrvaneRecordUserData {
    int count_all = 0;
    int count_10 = 0;
    int count_hard_all = 0;
    int count_hard_10 = 0;
    double texiao_count_all = 0;
    double texiao_count_10 = 0;
    double texiao_hard_all = 0;
    double texiao_hard_10 = 0;
    double leftmoves_all = 0;
    double leftmoves_10 = 0;
    double leftmoves_hard_all = 0;
    double leftmoves_hard_10 = 0;
    double fall_rate = 0;
    double onetimerate = 0;
    double fuhuo_10 = 0;

    RECORD(OrvaneRecordUserData, count_all, count_10, count_hard_all, count_hard_10, texiao_count_all, texiao_count_10,
           texiao_hard_all, texiao_hard_10, leftmoves_all, leftmoves_10, leftmoves_hard_all, leftmoves_hard_10,
           fall_rate, onetimerate, fuhuo_10)
};

}  // namespace vireo
