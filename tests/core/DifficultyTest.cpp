/*
 * Checks how recorded wins and losses move the stored difficulty percent, and how remote values
 * change that. Play feeds levels into LevelRecordManager, which writes the percent to Prefs once
 * ten levels are in. Records and percent persist, so a test that needs a fresh start clears both.
 */
#include "core/difficulty/LevelRecordManager.h"
#include "engine/io/Prefs.h"
#include "support/UiTest.h"

namespace vireo {
namespace {

struct Difficulty : UiTest {
    // -1 means that no percent has been stored yet.
    static int Percent() { return Prefs::GetInt(kDdaPercentKey, -1); }

    /// Wins the levels up to `last`, losing the first `retried` of them once with no move left.
    static void Play(int count, int last, int percentLeft, int retried = 0) {
        for (int i = 0; i < count; ++i) {
            // The run ends at `last`: ten levels up to 40 are 31 to 40.
            Global().curLevel = last - count + 1 + i;
            if (i < retried) LevelRecordManager::GameLose(0, 0, 0, 100);
            LevelRecordManager::GameWin(0, 2, percentLeft, 100);
        }
    }
};

TEST_F(Difficulty, TenLevelsMoveItByOneStep) {
    struct Case {
        int level, percentLeft, retried, percent;
    };
    // Limits depend on the level: 30 percent of moves left raises the value at level 40, while at
    // 2000 even 0 leaves it at 20. There, 45 percent left lowers it despite nine retries.
    for (const Case& c : {Case{40, 90, 0, 20},
                          {40, 30, 0, 25},
                          {100, 75, 0, 15},
                          {100, 73, 4, 20},
                          {100, 38, 4, 20},
                          {100, 38, 6, 25},
                          {500, 12, 0, 25},
                          {2000, 0, 0, 20},
                          {2000, 45, 9, 15}}) {
        LevelRecordManager::GetRecordData() = {};
        Prefs::DeleteKey(kDdaPercentKey);
        Play(10, c.level, c.percentLeft, c.retried);
        EXPECT_EQ(Percent(), c.percent) << c.level << " " << c.percentLeft << " " << c.retried;
    }
}

TEST_F(Difficulty, TheRecordsKeepTenLevelsOfEachKindAcrossLaunches) {
    Play(9, 10, 50);
    EXPECT_EQ(Percent(), -1);
    Play(2, 12, 50, 1);
    Global().curLevel = 13;
    LevelRecordManager::GameFuhuo(1);
    LevelRecordManager::GameWin(1, 6, 5, 20);
    Step();
    Relaunch(true);

    const LevelRecordData& data = LevelRecordManager::GetRecordData();
    // Levels 2 to 12 are of the normal kind, so level 2 has dropped out. Level 11 was lost once,
    // giving 9 first-time wins in 10, yet its loss with no moves left does not lower the 0.5
    // average. Level 13 counts only in the hard list, with 5 / 20 = 0.25.
    EXPECT_EQ(data.recordDicts.front().level, 3);
    EXPECT_EQ(data.count_10, 11);
    EXPECT_EQ(data.playCount, 13);
    EXPECT_DOUBLE_EQ(data.oneTimeRate_10, 0.9);
    EXPECT_DOUBLE_EQ(data.AvgRemainingMovesPct_10, 0.5);
    EXPECT_DOUBLE_EQ(data.AvgRemainingMovesPct_hard_10, 0.25);
    EXPECT_EQ(data.recordHardDicts.back().fuhuo_count, 1);
    EXPECT_EQ(data.fuhuo_10, 0);
}

TEST_F(Difficulty, TheRemoteValueSetsThresholdsForAllAndTheStartForBeginners) {
    ExpectError("fall_rate_config");
    LevelRecordManager::JsonToData("");
    LevelRecordManager::JsonToData("{");
    EXPECT_EQ(Percent(), -1);
    LevelRecordManager::JsonToData(R"({"fall_rate": 40})");
    // Past the beginner levels the new fall_rate of 10 is ignored, but the threshold still
    // applies. With 0.1 of the moves left, below 0.2, the percent goes from 40 to 45.
    SaveManager::GetWalletData().curLevel = 12;
    LevelRecordManager::JsonToData(R"({"fall_rate": 10, "down_fall_rate_1000": 0.2})");
    Play(10, 2000, 10);
    EXPECT_EQ(Percent(), 45);
}

}  // namespace
}  // namespace vireo
