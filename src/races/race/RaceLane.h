#pragma once

#include "engine/anim/Ease.h"
#include "races/race/RaceRankCtrl.h"
#include "races/race/Racer.h"

namespace vireo {

/// Base of one racer's lane on a race screen. Its balloon, or boat, stands where the screen last showed it.
class RaceLane : public Racer {
    COMPONENT(RaceLane, Racer, ballenObj, rankObj, BallenMaxDistance)

public:
    void InitOwnData();
    void InitData(const SkyRaceUserInfo& info);
    /// Travels to that level, by way of the start after a broken streak.
    void MoveBallon(int level, bool isFail, Action done);

    bool IsAheadOf(const RaceLane& other) const;
    /// From 0. It may end the race.
    virtual void SetRank(int index) = 0;

    bool isComplete = false;
    int64_t completedTime = 0;
    /// What stands at the finish once the racer is there.
    Ref<RaceRankCtrl> rankObj2;

protected:
    /// The direction of travel.
    virtual Vec2 Heading() const = 0;
    virtual bool PlayerWinsTies() const = 0;
    /// From one progress to another; it need not show the arrival.
    virtual Routine MoveBallontor(int startLv, int endLv, bool isFail) = 0;
    /// Places the new `rankObj2`.
    virtual void ShowFinish(bool popIn) = 0;

    /// A level's way at a time while the label counts, or off the screen when the finish is reached.
    Routine Travel(int startLv, int endLv, float stepSeconds, Ease ease, float exitDistance);

    Ref<Object> ballenObj;
    Ref<RaceRankCtrl> rankObj;

private:
    void ShowProgress();
    /// The progress, or that the racer is home.
    void ShowCount(int progress);
    Routine MoveAndArrive(int startLv, int endLv, bool isFail, Action done);
    void Arrive(bool popIn);
    void HideBallon() { ballenObj->SetActive(false); }
    Vec2 Step() const { return Heading() * (BallenMaxDistance / static_cast<float>(EndCount)); }

    /// From the start to the finish.
    float BallenMaxDistance = 290;
};

}  // namespace vireo
