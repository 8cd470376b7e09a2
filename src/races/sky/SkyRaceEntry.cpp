// The ways into the weekend race: its map button, its start popup and its panel on the level's start screen.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "races/PrizePreview.h"
#include "races/race/RaceEntry.h"
#include "races/race/RacePanel.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {

class SKyRaceBtn : public RaceButton {
    COMPONENT(SKyRaceBtn, RaceButton, iconImage, openSprite, nomalSprite)

public:
    /// Shows a prize in place of the countdown when the player has finished.
    void UpdateLevel() {
        const SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
        const bool hasFinished = race.isOpen && Global().curLevel - race.startLevel >= kSkyRaceLevels;
        iconImage->SetSprite(hasFinished ? openSprite : nomalSprite);
        iconImage->SetNativeSize();
        m_timer->SetActive(!hasFinished);
        ShowDot(hasFinished);
    }
    ACTIONS(SKyRaceBtn, &SKyRaceBtn::UpdateLevel)

private:
    Ref<Image> iconImage;
    Sprite openSprite, nomalSprite;
};
DEFINE_COMPONENT(SKyRaceBtn)

class SkyRaceStart : public RaceStartPopup {
    COMPONENT(SkyRaceStart, RaceStartPopup)

    void CallBack() override {
        GetComponent<UIInterface>()->isReward = true;
        Destroy();
    }
};
DEFINE_COMPONENT(SkyRaceStart)

/// The three places' chests on the start popup.
class SkyShowBox : public PrizePreview {
    COMPONENT(SkyShowBox, PrizePreview, boxBtns)

    void Start() override {
        for (int i = 0; i < kRacePrizes; ++i) boxBtns[i]->OnClick(this, [this, i] { OnShowBox(i); });
    }

    void OnShowBox(int index) {
        const Width width = index == kRacePrizes - 1 ? Width::Narrow : Width::Wide;
        ToggleBox(boxBtns[index], RaceKind::Current().Prize(index), width, -80);
    }

    Array<Ref<Button>, kRacePrizes> boxBtns;
};
DEFINE_COMPONENT(SkyShowBox)

class SkyBeginLevel : public RacePanel {
    COMPONENT(SkyBeginLevel, RacePanel)

    int FinishersToEnd() const override { return kRacePrizes; }
};
DEFINE_COMPONENT(SkyBeginLevel)

}  // namespace vireo
