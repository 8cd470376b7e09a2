// The ways into the weekday race: its map button, its start popup and its panel on the level's start screen.

#include "races/race/RaceEntry.h"
#include "races/race/RacePanel.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {

class DinghyRaceBtn : public RaceButton {
    COMPONENT(DinghyRaceBtn, RaceButton)
};
DEFINE_COMPONENT(DinghyRaceBtn)

class DinghyRaceStart : public RaceStartPopup {
    COMPONENT(DinghyRaceStart, RaceStartPopup, m_goalText)

    void Start() override {
        RaceStartPopup::Start();
        m_goalText->SetText("Be the first to win {} levels in a row!", SkyRaceManager::LevelsToFinish());
    }

    Ref<Text> m_goalText;
};
DEFINE_COMPONENT(DinghyRaceStart)

class DinghyBegin : public RacePanel {
    COMPONENT(DinghyBegin, RacePanel)

    int FinishersToEnd() const override { return 1; }
};
DEFINE_COMPONENT(DinghyBegin)

}  // namespace vireo
