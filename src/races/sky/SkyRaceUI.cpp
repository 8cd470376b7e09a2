// The weekend race's screen: five balloons cross the sky, and the first three to land are paid.

#include "core/Core.h"
#include "races/race/RaceScreen.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {

/// One balloon's lane.
class SkyUserItem : public RaceLane {
    COMPONENT(SkyUserItem, RaceLane)

    /// In the lanes' parent.
    static constexpr float kFinishX = 330;
    /// In the lane: a balloon that is home waits at the line, clear of the prize beyond it.
    static constexpr float kLandedX = 196;

    Vec2 Heading() const override { return {1, 0}; }
    bool PlayerWinsTies() const override { return false; }

    Routine MoveBallontor(int startLv, int endLv, bool) override {
        return Travel(startLv, endLv, 0.2f, Ease::Linear, kLandedX - ballenObj->LocalPosition().x);
    }

    void ShowFinish(bool popIn) override {
        // The last frame of its flight may still be to come.
        ballenObj->KillTweens();
        ballenObj->SetActive(true);
        ballenObj->SetLocalPosition({kLandedX, ballenObj->LocalPosition().y});
        rankObj2->SetLocalPosition({kFinishX, LocalPosition().y});
        rankObj->SetActive(true);
        if (popIn) Utils::PopScale(rankObj, 0, 1);
    }

    void SetRank(int index) override {
        const bool isPaid = index < kRacePrizes;
        for (const Ref<RaceRankCtrl>& badge : {rankObj, rankObj2}) {
            if (!badge) continue;
            badge->SetActive(isPaid);
            if (isPaid) badge->SetImage(index);
        }
        if (isComplete && !isOwn && index == kRacePrizes - 1) SkyRaceManager::SetSkyRaceOver();
    }
};
DEFINE_COMPONENT(SkyUserItem)

class SkyRaceUI : public RaceScreen {
    COMPONENT(SkyRaceUI, RaceScreen)

    void Start() override {
        Listen(this, Event::SkyRaceOwnRank, &SkyRaceUI::OnSkyRaceOwnRank);
        RaceScreen::Start();
    }

    void OnSkyRaceOwnRank(int index) {
        constexpr Array<const char*, kRacePrizes + 1> kTexts{
            "Congratulations! You finished first! You can start a new Sky Race!",
            "Congratulations! You finished second! You can start a new Sky Race!",
            "Congratulations! You finished third! You can start a new Sky Race!",
            "Sky Race has ended!",
        };
        Log::Info("OnSkyRaceOwnRank {}", index);
        if (index < kTexts.Count()) detailText->SetText(kTexts[index]);
    }
};
DEFINE_COMPONENT(SkyRaceUI)

}  // namespace vireo
