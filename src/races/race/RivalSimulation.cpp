// How the simulated rivals of both races advance.

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

/// Of a hundred levels that a rival plays during a streak.
constexpr int kLossesInHundred = 56;
/// Keeps a clock that is centuries off from overflowing a level.
constexpr int64_t kLongestRace = 1'000'000'000;

int ElapsedSeconds(const SkyRaceData& race) {
    Log::Info("ai数据");
    const std::optional<DateTime> start = DateTime::TryParse(race.joinRaceTime);
    if (start) return static_cast<int>(std::clamp<int64_t>((DateTime::Now() - *start).WholeSeconds(), 0, kLongestRace));
    Log::Warning("The race's start time \"{}\" is no date", race.joinRaceTime);
    return 0;
}

int LevelsDue(const SkyRaceUserInfo& rival, int elapsed) {
    return elapsed / std::max(rival.sepTime, 1);
}

/// Plays the levels that have fallen due. The first, and the first after a break, is always won.
void PlayStreak(SkyRaceUserInfo& rival, int due, int endCount) {
    const int backlog = due - (rival.totalLevel - rival.startLevel);
    if (backlog <= 0) return;
    Log::Info("########{}#len: {}", rival.id, backlog);
    int streak = 0;
    for (int i = 0; i < backlog && streak < endCount; ++i) {
        if (streak == 0 || Random::Range(0, 100) >= kLossesInHundred) {
            ++streak;
        } else {
            streak = 0;
            rival.level = rival.startLevel;
            rival.isFail = true;
        }
        Log::Info("count {}", streak);
    }
    Log::Info("###############");
    rival.level += streak;
    rival.totalLevel = rival.startLevel + due;
}

}  // namespace

void SkyRaceManager::UpdateRivals() {
    GetSkyRaceData().IsDinghy() ? UpdateUsersDataAI2() : UpdateUsersDataAI();
}

bool SkyRaceManager::CheckForLoss(bool mayShow) {
    // Also brings the manager to life, to hear of the app's focus.
    SkyRaceManager& self = Instance();
    if (!GetSkyRaceData().isOpen) return false;
    Log::Info("竞赛开启中，更新数据");
    self.isFocus = true;
    UpdateRivals();
    self.isFocus = false;
    if (!mayShow || !std::exchange(self.isFinish, false)) return false;
    Log::Info("弹框");
    UIPopManager::AddPopList(PopLayerName::SkyRace2);
    return true;
}

void SkyRaceManager::UpdateUsersDataAI() {
    SkyRaceData& race = GetSkyRaceData();
    const int elapsed = ElapsedSeconds(race);
    int finished = 0;
    for (SkyRaceUserInfo& rival : race.userLists) {
        rival.level = std::max(rival.level, rival.startLevel + LevelsDue(rival, elapsed));
        if (rival.Progress() >= race.EndCount && ++finished == kRacePrizes) NoteLoss();
    }
}

void SkyRaceManager::UpdateUsersDataAI2() {
    SkyRaceData& race = GetSkyRaceData();
    const int elapsed = ElapsedSeconds(race);
    // The last rival has no lane, and never moves.
    for (int i = 0; i < race.userLists.Count() - 1; ++i) {
        SkyRaceUserInfo& rival = race.userLists[i];
        PlayStreak(rival, LevelsDue(rival, elapsed), race.EndCount);
        if (rival.Progress() >= race.EndCount) NoteLoss();
    }
}

void SkyRaceManager::NoteLoss() {
    if (!Instance().isFocus) return;
    Log::Info("失败了！！");
    Instance().isFinish = true;
}

}  // namespace vireo
