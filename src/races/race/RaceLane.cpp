/*
 * Places a racer's balloon where the last showing left it, then moves it on to a newer level.
 * Derived classes give the direction, the movement and what stands at the finish; this code keeps
 * the label, the arrival and the order of racers in step. InitOwnData or InitData has to come
 * before MoveBallon.
 */
#include "races/race/RaceLane.h"

#include "core/Core.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

constexpr float kMoveDelay = 0.5f;
constexpr float kExitSeconds = 0.8f;
constexpr const char* kFinishedText = "Finished";

}  // namespace

DEFINE_COMPONENT(RaceLane)

void RaceLane::InitOwnData() {
    ShowPlayer(SkyRaceManager::GetSkyRaceData().tempLevel);
    ShowProgress();
}

void RaceLane::InitData(const SkyRaceUserInfo& info) {
    ShowRival(info, info.tempLevel);
    completedTime = info.completedTime;
    ShowProgress();
}

void RaceLane::ShowProgress() {
    ShowCount(Progress());
    if (Progress() >= EndCount) return Arrive(false);
    // Adds to the present position, so it counts on a balloon that still stands at the start. A
    // way of 290 over 5 levels makes 58 a level.
    ballenObj->SetLocalPosition(ballenObj->LocalPosition() + Step() * static_cast<float>(std::max(Progress(), 0)));
}

void RaceLane::MoveBallon(int level, bool isFail, Action done) {
    // The old progress has to be read before currLevel changes. From then on the lane ranks by its
    // new level, though the balloon is still on its way.
    StartRoutine(MoveAndArrive(Progress(), level - startLevel, isFail, std::move(done)));
    currLevel = level;
}

Routine RaceLane::MoveAndArrive(int startLv, int endLv, bool isFail, Action done) {
    co_await Wait(kMoveDelay);
    co_await MoveBallontor(startLv, endLv, isFail);
    ShowCount(endLv);
    if (endLv >= EndCount) Arrive(true);
    done();
}

Routine RaceLane::Travel(int startLv, int endLv, float stepSeconds, Ease ease, float exitDistance) {
    if (endLv >= EndCount) {
        Tween(ballenObj).MoveBy(Heading() * exitDistance, kExitSeconds).Eased(Ease::Linear);
        co_await Wait(kExitSeconds);
        co_return;
    }
    for (int reached = startLv + 1; reached <= endLv; ++reached) {
        Tween(ballenObj).MoveBy(Step(), stepSeconds).Eased(ease);
        co_await Wait(stepSeconds);
        ShowCount(reached);
    }
}

void RaceLane::ShowCount(int progress) {
    // A rival goes on winning levels once home, but the race counts only as far as its finish.
    if (progress >= EndCount) return lvText->SetText(kFinishedText);
    lvText->SetText(progress);
}

void RaceLane::Arrive(bool popIn) {
    const RaceKind& kind = RaceKind::Current();
    rankObj2 = Instantiate<RaceRankCtrl>(isOwn ? kind.ownFinish : kind.rivalFinish, Parent());
    rankObj2->SetAsFirstSibling();
    isComplete = true;
    HideBallon();
    ShowFinish(popIn);
}

bool RaceLane::IsAheadOf(const RaceLane& other) const {
    if (Score() != other.Score()) return Score() > other.Score();
    // At the same score the player's lane goes by the race's own rule; between rivals the earlier
    // time wins.
    if (isOwn != other.isOwn) return isOwn == PlayerWinsTies();
    return completedTime < other.completedTime;
}

}  // namespace vireo
