// What stands around the screen of Deruv Izedi.

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "core/widgets/MapButton.h"
#include "map/scene/ActivityManager.h"
#include "races/HalfWeekTime.h"
#include "races/bingo/BingoRules.h"

namespace vireo {

/// The map's button. Its dot counts the boxes to claim, or else tells of cards in hand.
class BingoBtn : public MapButton {
    COMPONENT(BingoBtn, MapButton, dotSprs)

    void Start() override {
        MapButton::Start();
        Listen(this, Event::UpdateCardNum, &BingoBtn::UpdateCardNum);
        Listen(this, Event::ShownCountChanged, &BingoBtn::UpdateCardNum);
        UpdateCardNum();
    }

    int64_t SecondsLeft() override { return BingoSecondsLeft(); }
    void OnTap() override { Instantiate("UI/LuckyBingo/LuckyBingo", Global().UIRoot); }

    void UpdateCardNum() {
        const int boxes = BingoRules::CountWaiting();
        m_redDot->GetComponent<Image>()->SetSprite(dotSprs[boxes > 0]);
        // Without the cards that a won level has yet to fly in.
        const int cards = Unshown::Shown(HeldKind::BingoCards, SaveManager::GetGameProgress().bingoCardNum);
        boxes > 0 ? ShowDotCount(boxes) : ShowDot(cards > 0);
    }

    /// For cards, and for boxes.
    List<Sprite> dotSprs;
};
DEFINE_COMPONENT(BingoBtn)

/// Gives its object's image another picture in a weekend period.
class BingoImage : public Component {
    COMPONENT(BingoImage, Component, bgSprite)

    void Start() override {
        if (SaveManager::GetGameProgress().bingo_type == HalfWeek::Weekend) GetComponent<Image>()->SetSprite(bgSprite);
    }

    Sprite bgSprite;
};
DEFINE_COMPONENT(BingoImage)

/// Asks before the play that is left of a past period is given up. `preObj` is the screen.
class BingoQuit : public BaseUI {
    COMPONENT(BingoQuit, BaseUI, closeBtn, quitBtn, stayBtn)

    void Start() override {
        closeBtn->OnClick(this, &BingoQuit::OnCloseEvent);
        stayBtn->OnClick(this, &BingoQuit::OnCloseEvent);
        quitBtn->OnClick(this, &BingoQuit::OnQuitEvent);
    }

    void OnQuitEvent() {
        DropCovered();
        OnCloseEvent();
        ActivityManager::BingoClearCard();
    }

    Ref<Button> closeBtn, quitBtn, stayBtn;
};
DEFINE_COMPONENT(BingoQuit)

}  // namespace vireo
