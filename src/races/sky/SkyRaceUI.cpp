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
    COMPONENT(SkyRaceUI, RaceScreen, m_medalHint, m_lostObj, m_resultText, m_exitBtn)

    static constexpr Array<const char*, 5> kPlaces{"first", "second", "third", "fourth", "fifth"};

    void Start() override {
        Listen(this, Event::SkyRaceOwnRank, &SkyRaceUI::OnSkyRaceOwnRank);
        m_exitBtn->OnClick(this, &SkyRaceUI::OnCloseEvent2);
        RaceScreen::Start();
    }

    void OnSkyRaceOwnRank(int index) {
        constexpr Array<std::string_view, kRacePrizes + 1> kTexts{
            "Congratulations! You finished first! You can start a new Sky Race!",
            "Congratulations! You finished second! You can start a new Sky Race!",
            "Congratulations! You finished third! You can start a new Sky Race!",
            "Sky Race has ended!",
        };
        constexpr std::string_view kNextRace = " You can start a new Sky Race!";
        Log::Info("OnSkyRaceOwnRank {}", index);
        if (index >= kTexts.Count()) return;
        std::string_view text = kTexts[index];
        // Another race can start only while the weekend lasts and the player's level has races.
        if (text.ends_with(kNextRace) && !SkyRaceManager::CanRaceAgain()) text.remove_suffix(kNextRace.size());
        detailText->SetText(std::string(text));
    }

    void ShowEnd(int ownPlace) override {
        RaceScreen::ShowEnd(ownPlace);
        // A finished player in a paid place still has the prize to claim.
        if (ownUserItem->isComplete && ownPlace < kRacePrizes) return OnSkyRaceOwnRank(ownPlace);
        m_medalHint->SetActive(false);
        detailText->SetActive(false);
        m_lostObj->SetActive(true);
        m_resultText->SetText("{}\nYou {} {}.", m_endedText, ownUserItem->isComplete ? "finished" : "placed",
                              kPlaces[std::min(ownPlace, kPlaces.Count() - 1)]);
    }

    /// "Tap a medal to see its prize", which is no longer to be won once the race is lost.
    Ref<Object> m_medalHint;
    /// What takes the place of the text once the race is lost: the player's result and a way out.
    Ref<Object> m_lostObj;
    Ref<Text> m_resultText;
    Ref<Button> m_exitBtn;
};
DEFINE_COMPONENT(SkyRaceUI)

}  // namespace vireo
