#pragma once

#include "core/base/Singleton.h"
#include "core/difficulty/LevelRecordData.h"

namespace vireo {

/// The preference that shapes new boards: the higher, the more pairs of one colour fall, and the easier the level.
inline constexpr std::string_view kDdaPercentKey = "dda_percent";

/// Books the result of `Global().curLevel` in "LevelRecordData.save" and tunes the difficulty by the last ten levels.
/// A `difficulty` above 0 is a hard level.
class LevelRecordManager : public BaseSingelton<LevelRecordManager> {
public:
    static LevelRecordData& GetRecordData();
    static void SaveData();

    /// Every tenth level also tunes the difficulty.
    static void GameWin(int difficulty, int texiaoCount, int remainMove, int maxMoveNum);
    /// Specials made after `GameWin` booked the level, in the same entry.
    static void AddWinSpecials(int difficulty, int specials);
    static void GameLose(int difficulty, int texiaoCount, int remainMove, int maxMoveNum);
    /// A revive; it is written with the level's result.
    static void GameFuhuo(int difficulty);

    /// The difficulty as the tuning and analytics see it; boards assume an easier one until it is first stored.
    static int TunedPercent();
    /// Moves the difficulty by one step, or leaves it.
    static void UpdateDdaPrecent(int level);
    /// Takes the remote `FallRateData`. An empty text changes nothing; nor does a faulty one, which is logged.
    static void JsonToData(std::string_view json);

private:
    /// In force until a remote value arrives.
    FallRateData m_rates{.up_fall_rate_50_100 = 0.7f,
                         .up_fall_rate_101_200 = 0.6f,
                         .up_fall_rate_200_500 = 0.5f,
                         .up_fall_rate_500_1000 = 0.5f,
                         .down_fall_rate_200_500 = 0.15f,
                         .down_fall_rate_500_1000 = 0.1f};
};

/// Failure counts by level, from "LevelFailRateConfig.save".
class DDALevelManager : public BaseSingelton<DDALevelManager> {
public:
    std::map<int, int> levelFailRates;

    void Init();
};

}  // namespace vireo
