/*
 * Books level results into saved statistics and turns the recent ones into a difficulty
 * percentage. `GameWin` and `GameLose` pick the normal or the hard ledger, add to its running
 * totals and to the current level's entry, then recompute the recent figures and save. After a win
 * on a tenth level, the share of moves left is held against thresholds by level range, and the
 * stored percentage moves by 5 or stays. `Global().curLevel` must still be the level being booked.
 */
#include "core/difficulty/LevelRecordManager.h"

#include "core/base/Global.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/SaveFile.h"
#include "platform/analytics/OrvaneSdk.h"

namespace vireo {
namespace {

const SaveFile<LevelRecordData> kRecordSave{"LevelRecordData.save"};
const SaveFile<std::map<int, int>> kFailCountSave{"LevelFailRateConfig.save"};

constexpr int kRecentLevels = 10;
constexpr int kTuneEveryLevels = 10;
constexpr int kUntunedPercent = 20;
constexpr int kPercentStep = 5;
constexpr int kLastBeginnerLevel = 9;

/// The members that count either the normal levels or the hard ones.
struct Ledger {
    // References into the record behind `kRecordSave`, so even a const ledger writes to the save's
    // own data.
    Queue<LevelRecordInfo>& recent;
    int &results, &wins, &recentResults;
    double &specials, &movesLeft, &recentSpecials, &recentMovesLeft;
};

Ledger LedgerFor(bool hard) {
    LevelRecordData& d = *kRecordSave;
    if (hard) {
        // Filled by position: the order must match the members of `Ledger`, and two swapped ints
        // would still compile.
        return {d.recordHardDicts,   d.count_hard_all,
                d.winHardLevelCount, d.count_hard_10,
                d.texiao_hard_all,   d.AvgRemainingMovesPct_hard_all,
                d.texiao_hard_10,    d.AvgRemainingMovesPct_hard_10};
    }
    return {d.recordDicts,      d.count_all,
            d.winLevelCount,    d.count_10,
            d.texiao_count_all, d.AvgRemainingMovesPct_all,
            d.texiao_count_10,  d.AvgRemainingMovesPct_10};
}

LevelRecordInfo& CurrentLevelRecord(Queue<LevelRecordInfo>& recent) {
    // Consecutive tries at one level share an entry; coming back after another level in the same
    // ledger opens a new one.
    if (recent.empty() || recent.back().level != Global().curLevel) recent.push_back({.level = Global().curLevel});
    if (recent.Count() > kRecentLevels) recent.RemoveAt(0);
    return recent.back();
}

void SumRecentLevels(const Ledger& ledger) {
    // An empty ledger keeps its old figures and avoids a division by zero.
    if (ledger.recent.empty()) return;
    ledger.recentResults = 0;
    ledger.recentSpecials = ledger.recentMovesLeft = 0;
    for (const LevelRecordInfo& level : ledger.recent) {
        ledger.recentResults += level.play_count;
        ledger.recentSpecials += level.texiao_count;
        ledger.recentMovesLeft += level.remainMovePct;
    }
    // Specials are averaged over results, moves left over levels. Two levels with 3 and 1 tries, 8
    // specials and shares adding up to 0.6 give 8 / 4 = 2 and 0.6 / 2 = 0.3.
    ledger.recentSpecials /= ledger.recentResults;
    ledger.recentMovesLeft /= ledger.recent.Count();
}

void SumRecentTries(LevelRecordData& data) {
    if (data.recordDicts.empty()) return;
    data.oneTimeRate_10 = data.fuhuo_10 = 0;
    for (const LevelRecordInfo& level : data.recordDicts) {
        data.fuhuo_10 += level.fuhuo_count;
        if (level.play_count == 1) ++data.oneTimeRate_10;
    }
    // Divided by ten even when fewer levels are held: 4 one-try levels out of 5 give 0.4.
    // `fuhuo_10` stays a plain sum.
    data.oneTimeRate_10 /= kRecentLevels;
}

void SaveRecordData() {
    // The recent figures are part of the record, so they are computed before it is written.
    SumRecentLevels(LedgerFor(false));
    SumRecentLevels(LedgerFor(true));
    SumRecentTries(*kRecordSave);
    LevelRecordManager::SaveData();
    OrvaneSdk::UserRecordLevel();
}

void BookResult(const Ledger& ledger, int specials, int remainMove, int maxMoveNum) {
    // The casts keep the fraction, which whole-number division would drop: 6 of 25 moves left is
    // 0.24.
    const float movesLeft = static_cast<float>(remainMove) / static_cast<float>(maxMoveNum);
    ++kRecordSave->playCount;
    ++ledger.results;
    ledger.specials += specials;
    ledger.movesLeft += movesLeft;

    LevelRecordInfo& level = CurrentLevelRecord(ledger.recent);
    ++level.play_count;
    level.texiao_count += specials;
    level.remainMovePct += movesLeft;
    SaveRecordData();
}

/// The recent share of moves left, marked down for a player who often needs a second try.
double MarkedDownShare(const LevelRecordData& data) {
    // A share of 0.35 counts as 0.25 with 5 one-try levels in ten, as 0.30 with 7, and in full
    // with 8.
    if (data.oneTimeRate_10 <= 0.5) return data.AvgRemainingMovesPct_10 - 0.1f;
    if (data.oneTimeRate_10 <= 0.7) return data.AvgRemainingMovesPct_10 - 0.05f;
    return data.AvgRemainingMovesPct_10;
}

int StepFor(double share, float easierBelow, float harderAbove) {
    // Few moves left raise the percentage and many lower it. With limits of 0.3 and 0.7, a share
    // of 0.25 gives 5, 0.5 gives 0 and 0.8 gives -5.
    if (share < easierBelow) return kPercentStep;
    return share > harderAbove ? -kPercentStep : 0;
}

int TuningStep(int level, const LevelRecordData& data, const FallRateData& rates) {
    if (level <= 50) {
        // The field holds a running sum despite its name, hence the division: 12 over 40 wins is
        // 0.3, below a limit of 0.4, so the step is 5. Up to level 50 the step is never negative.
        const double overall = data.AvgRemainingMovesPct_all / data.winLevelCount;
        return overall < rates.down_fall_rate_1_50 ? kPercentStep : 0;
    }
    const double share = MarkedDownShare(data);
    if (level <= 100) return StepFor(share, rates.down_fall_rate_50_100, rates.up_fall_rate_50_100);
    if (level <= 200) return StepFor(share, rates.down_fall_rate_101_200, rates.up_fall_rate_101_200);
    if (level <= 500) return StepFor(share, rates.down_fall_rate_200_500, rates.up_fall_rate_200_500);
    if (level <= 1000) return StepFor(share, rates.down_fall_rate_500_1000, rates.up_fall_rate_500_1000);
    // Above level 1000 the share is used without the markdown.
    return StepFor(data.AvgRemainingMovesPct_10, rates.down_fall_rate_1000, rates.up_fall_rate_1000);
}

}  // namespace

LevelRecordData& LevelRecordManager::GetRecordData() {
    return *kRecordSave;
}

void LevelRecordManager::SaveData() {
    kRecordSave.Save();
}

void LevelRecordManager::GameWin(int difficulty, int texiaoCount, int remainMove, int maxMoveNum) {
    const Ledger ledger = LedgerFor(difficulty > 0);
    // Counted before `BookResult`, which saves the record. Tuning comes last, so that it sees this
    // win.
    ++ledger.wins;
    BookResult(ledger, texiaoCount, remainMove, maxMoveNum);
    if (Global().curLevel % kTuneEveryLevels == 0) UpdateDdaPrecent(Global().curLevel);
}

void LevelRecordManager::AddWinSpecials(int difficulty, int specials) {
    if (specials <= 0) return;
    const Ledger ledger = LedgerFor(difficulty > 0);
    ledger.specials += specials;
    // Finds the entry that `GameWin` booked only while `Global().curLevel` is unchanged;
    // `play_count` stays as it is, since this is no new result.
    CurrentLevelRecord(ledger.recent).texiao_count += specials;
    SaveRecordData();
}

void LevelRecordManager::GameLose(int difficulty, int texiaoCount, int remainMove, int maxMoveNum) {
    BookResult(LedgerFor(difficulty > 0), texiaoCount, remainMove, maxMoveNum);
}

void LevelRecordManager::GameFuhuo(int difficulty) {
    // May open the level's entry before a result is booked; the result then joins it.
    ++CurrentLevelRecord(LedgerFor(difficulty > 0).recent).fuhuo_count;
}

int LevelRecordManager::TunedPercent() {
    return Prefs::GetInt(kDdaPercentKey, kUntunedPercent);
}

void LevelRecordManager::UpdateDdaPrecent(int level) {
    const LevelRecordData& data = GetRecordData();
    // Tuning reads the normal levels alone: a hard win can trigger it, but ten normal entries must
    // be there.
    if (data.recordDicts.Count() < kRecentLevels) return;
    Prefs::SetInt(kDdaPercentKey, TunedPercent() + TuningStep(level, data, Instance().m_rates));
}

void LevelRecordManager::JsonToData(std::string_view json) {
    Log::Info("{}", json);
    if (Trim(json).empty()) return;
    FallRateData& rates = Instance().m_rates;
    // The assignment comes after parsing, so a text that throws leaves the rates in force.
    if (!Guarded([&] { rates = FromJson<FallRateData>(json, "fall_rate_config"); })) return;
    OrvaneSdk::UserLevelAbTest(rates.ab_name);
    // Tuning starts with level 10; from there on, the remote starting value would overwrite what
    // the player's results have set.
    if (SaveManager::GetWalletData().curLevel <= kLastBeginnerLevel) Prefs::SetInt(kDdaPercentKey, rates.fall_rate);
}

void DDALevelManager::Init() {
    // This is a copy, so changes to `levelFailRates` do not reach the save by themselves.
    levelFailRates = *kFailCountSave;
}

}  // namespace vireo
