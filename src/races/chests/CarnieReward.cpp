// Rizivodi Div: won levels earn windmills, and windmills open three chests.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/widgets/MapButton.h"
#include "races/HalfWeekTime.h"
#include "races/chests/ChestTrack.h"
#include "races/chests/ChestTrackScreen.h"

namespace vireo {

class CarnieReward : public ChestTrackScreen {
    COMPONENT(CarnieReward, ChestTrackScreen)

    Theme GetTheme() const override {
        return {"Configs/CarnieConfigs",
                "carnie_reward",
                "windmill",
                "windmills",
                CarnieSecondsLeft,
                "You opened every chest!\nA new round starts when the time is up.",
                "OK",
                "Rizivodi Div has ended.\nYou opened every chest!"};
    }

    void Start() override {
        ChestTrackScreen::Start();
        // The chests of a past period must be claimed before the next can begin.
        if (!SaveManager::GetGameProgress().carnie_finish || !IsChestReady()) return;
        m_closeBtn->SetActive(false);
        isPointer = false;
    }

    void Join() override {
        GetComponent<UIInterface>()->isReward = true;
        ChestTrackScreen::Join();
    }

    void OnChestPaid() override {
        if (!IsChestReady()) return Destroy();
        Log::Info("carnie 还有奖励！！！");
        InitData();
        SetScale(1);
    }
};
DEFINE_COMPONENT(CarnieReward)

/// The map's button, with the way to the next chest or the number of those to claim.
class CaarnieRewardBtn : public MapButton {
    COMPONENT(CaarnieRewardBtn, MapButton, barmage)

    void Start() override {
        MapButton::Start();
        Listen(this, Event::GetCarnieLv, [this] { SetOpen(true); });
        SetOpen(false);
    }

    int64_t SecondsLeft() override { return CarnieSecondsLeft(); }
    void OnTap() override { Instantiate("UI/pack/CarnieReward", Global().UIRoot); }
    /// It stays, reading "Finish".
    void OnTimeUp() override {}

    void SetOpen(bool ani) {
        const int shown = ChestTrack::Shown();
        const int waiting = ChestTrack::CountWaiting(shown);
        ShowDotCount(waiting);
        barmage->KillTweens();
        if (ChestTrack::IsOver()) {
            m_timer->ShowText(m_timer->finishText);
            return SetActive(false);
        }
        if (waiting > 0) {
            m_timer->ShowText("Claim");
            return barmage->SetFill(1);
        }
        RunCountdown();
        if (!ani) return barmage->SetFill(ChestTrack::StepShare(shown));
        Tween(barmage).FillTo(ChestTrack::StepShare(shown), 0.3f);
    }

    Ref<Image> barmage;
};
DEFINE_COMPONENT(CaarnieRewardBtn)

}  // namespace vireo
