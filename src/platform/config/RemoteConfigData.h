#pragma once

#include "core/base/Singleton.h"
#include "platform/config/RemoteRecords.h"

namespace vireo {

/// Every remotely tunable number, with the value that holds until a fetch succeeds, and the gates that screens ask
/// before they offer an ad. The ad values are inherited: an ad switch replaces them all at once.
class RemoteConfigData : public BaseSingelton<RemoteConfigData>, public AdValues {
public:
    RemoteConfigData();

    // A player who was away more than this + 1 days gets the welcome-back gift of that tier.
    int award_back_quit_time1 = 3;
    int award_back_quit_time2 = 7;
    int award_back_quit_time3 = 14;
    int award_back_quit_time4 = 30;
    int award_daily_quit_lv = 19;
    int fail_max_num = 4;  ///< failures of a level from which the revive bonus grows
    int hundred_level_reward = 100;
    int hundred_level_coin = 500;
    int win_coin_nomal = 10;
    int win_coin_hard = 100;
    int win_coin_super = 150;
    int win_coin_pvp = 200;
    int fuhuo_video_day_limit_num = 999;
    int win_video_day_limit_num = 999;
    int fuhuo_video_max_num = 3;
    bool change_fall_rate = false;
    int ad_video_is_open = 1;
    int ad_video_start_lv = 51;
    int game_opening_moves_switch = 1;
    int game_opening_items_switch = 1;
    int all_video_switch = 1;
    int all_video_day_limit_num = 999;
    /// Always has an entry for every tier.
    RmbVideoConfig rmb_video_config;
    // How much a win streak, the super colour ball and a hard level weigh in a board's difficulty.
    int dda_liansheng = 5;
    int dda_supercolor = 5;
    int dda_hard = 5;

    bool IsOpenRewardAds() const;
    bool IsOpenInsertAds() const;
    /// `m_videoNum` is the number of video revives already taken in this level.
    bool IsFuhuoRewardAds(int m_videoNum) const;
    bool IsDoubleRewardAds() const;

    // These two divide by a remote value; ask them instead of dividing, since 0 means never.

    /// Interstitials are open, and the level just played is one that is followed by one.
    bool IsInsertAdDue() const;
    /// The map offers the hundred-level reward at this level.
    bool IsHundredRewardLevel(int level) const;
    /// The levels beaten at the last such level that `level` has reached, or `level - 1` before the first.
    int HundredMarkReached(int level) const;

private:
    int ByCoinTier(int small, int plain, int big) const;
};

}  // namespace vireo
