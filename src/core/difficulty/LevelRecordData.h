#pragma once

#include "engine/io/Reflect.h"

namespace vireo {

/// The results of one level.
struct LevelRecordInfo {
    int level = 0;
    int play_count = 0;
    int lose_count = 0;
    int fuhuo_count = 0;       ///< revives
    int texiao_count = 0;      ///< special pieces built
    double remainMovePct = 0;  ///< the sum, over its results, of the share of moves left

    RECORD(LevelRecordInfo, level, play_count, lose_count, fuhuo_count, texiao_count, remainMovePct)
};

/// Play statistics over all levels and over the last ten, normal and hard apart.
struct LevelRecordData {
    int count_all = 0;
    int count_10 = 0;
    int count_hard_all = 0;
    int count_hard_10 = 0;
    double texiao_count_all = 0;
    double texiao_count_10 = 0;
    double texiao_hard_all = 0;
    double texiao_hard_10 = 0;
    double AvgRemainingMovesPct_all = 0;
    double AvgRemainingMovesPct_10 = 0;
    double AvgRemainingMovesPct_hard_all = 0;
    double AvgRemainingMovesPct_hard_10 = 0;
    int winLevelCount = 0;
    int winHardLevelCount = 0;
    int playCount = 0;
    double oneTimeRate_10 = 0;  ///< the share of the last ten levels that took one try
    double fuhuo_10 = 0;
    Queue<LevelRecordInfo> recordDicts;
    Queue<LevelRecordInfo> recordHardDicts;

    RECORD(LevelRecordData, count_all, count_10, count_hard_all, count_hard_10, texiao_count_all, texiao_count_10,
           texiao_hard_all, texiao_hard_10, AvgRemainingMovesPct_all, AvgRemainingMovesPct_10,
           AvgRemainingMovesPct_hard_all, AvgRemainingMovesPct_hard_10, winLevelCount, winHardLevelCount, playCount,
           oneTimeRate_10, fuhuo_10, recordDicts, recordHardDicts)
};

/// The remote value "fall_rate_config": by level range, the share of moves left above which boards get harder (`up`)
/// and below which they get easier (`down`).
struct FallRateData {
    std::string ab_name = "default";
    float up_fall_rate_50_100 = 0.6f;
    float up_fall_rate_101_200 = 0.5f;
    float up_fall_rate_200_500 = 0.4f;
    float up_fall_rate_500_1000 = 0.4f;
    float up_fall_rate_1000 = 0.4f;
    float down_fall_rate_1_50 = 0.4f;
    float down_fall_rate_50_100 = 0.3f;
    float down_fall_rate_101_200 = 0.2f;
    float down_fall_rate_200_500 = 0.1f;
    float down_fall_rate_500_1000 = 0;
    float down_fall_rate_1000 = 0;
    int fall_rate = 30;  ///< the difficulty that a new player starts from

    RECORD(FallRateData, ab_name, up_fall_rate_50_100, up_fall_rate_101_200, up_fall_rate_200_500,
           up_fall_rate_500_1000, up_fall_rate_1000, down_fall_rate_1_50, down_fall_rate_50_100, down_fall_rate_101_200,
           down_fall_rate_200_500, down_fall_rate_500_1000, down_fall_rate_1000, fall_rate)
};

}  // namespace vireo
