// The duel outside its own screen: the map button, the mark on Play and the notice of a rival's strike.

#include "core/Core.h"
#include "core/base/Periods.h"
#include "core/popup/UIPopManager.h"
#include "core/widgets/CountdownLabel.h"
#include "races/duel/BoxingDuelManager.h"
#include "races/duel/BoxingUserItem.h"

namespace vireo {

/// Counts down the open duel, or else the weekend, and ends a duel whose time is up. Unlike other map buttons it goes
/// on after "Finish", because the next duel may begin.
class BoxingBtn : public Component {
    COMPONENT(BoxingBtn, Component, m_timer, m_isIcon, m_dotObj)

    void Start() override {
        if (BoxingDuelManager::GetBoxingDuelData().isOpen) {
            BoxingDuelManager::StartTimer();
            if (BoxingDuelManager::SecondsLeft() <= 0) After(0.5f, &BoxingBtn::SetFinish);
        }
        ShowTime();
        // After the manager's timer, so that the strikes which fell due while the app was closed still land.
        Every(0, 1, &BoxingBtn::OnTimer);
        if (m_isIcon) GetComponentInChildren<Button>()->OnClick(this, &BoxingBtn::OnShowLayer);
    }

    void OnTimer() {
        ShowTime();
        if (IsTimeUp()) BoxingDuelManager::GetBoxingDuelData().isFinish = true;
        if (!IsMondayToThursday()) return;
        CancelCalls();
        SetActive(false);
    }

    void ShowTime() {
        const bool isOpen = BoxingDuelManager::GetBoxingDuelData().isOpen;
        const int64_t seconds = isOpen ? BoxingDuelManager::SecondsLeft() : SecondsUntilNext(Monday);
        m_timer->ShowText(seconds > 0 ? FormatCountdown(seconds) : m_timer->finishText);
        if (m_isIcon) m_dotObj->SetActive(!isOpen || seconds <= 0);
    }

    void SetFinish() {
        if (!IsTimeUp()) return;
        BoxingDuelManager::EndDuel();
        BoxingDuelManager::SaveData();
    }

    static bool IsTimeUp() {
        return BoxingDuelManager::GetBoxingDuelData().isOpen && BoxingDuelManager::SecondsLeft() <= 0;
    }

    void OnShowLayer() {
        AudioManger::PlayButtonSound();
        Instantiate(BoxingDuelManager::kScreen, Global().UIRoot);
    }

    Ref<CountdownLabel> m_timer;
    /// False for a bare countdown.
    bool m_isIcon = true;
    OptionalRef<Object> m_dotObj;
};
DEFINE_COMPONENT(BoxingBtn)

/// Marks a button that starts a level while a duel runs.
class BoxingStartBtnCtrl : public Component {
    COMPONENT(BoxingStartBtnCtrl, Component, pvpObj)

    void Start() override {
        OnPvPStartGame();
        Listen(this, Event::PvpStartGame, &BoxingStartBtnCtrl::OnPvPStartGame);
    }

    void OnPvPStartGame() { pvpObj->SetActive(BoxingDuelManager::IsRunning()); }

    Ref<Object> pvpObj;
};
DEFINE_COMPONENT(BoxingStartBtnCtrl)

/// Slides in from the top to show the rival's strike.
class BoxingDuelPanel : public Component {
    COMPONENT(BoxingDuelPanel, Component, ownItem, userItem, liziObj)

    static constexpr float kShownY = -240;
    static constexpr float kHiddenY = 10;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kStaySeconds = 3;

    void Start() override {
        SetScale(Screen::NarrowFactor());
        const BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
        ownItem->InitOwn();
        userItem->InitUser();
        ownItem->SetHp(duel.OwnHp(duel.userLightGet), false);
        userItem->SetHp(duel.RivalHp(), false);

        const int hp = duel.OwnHp();
        Tween(this).MoveAnchoredY(kShownY, kSlideSeconds).Call([this, hp] { DoPkAction(hp); });
        Tween(this).Wait(kStaySeconds).MoveAnchoredY(kHiddenY, kSlideSeconds).Call([this, hp] { Leave(hp); });
    }

    void DoPkAction(int hp) { ownItem->TakePunch(liziObj, hp, 0); }

    void Leave(int hp) {
        Destroy();
        if (BoxingDuelManager::Instance().isPvPLayer) Trigger(Event::PvpUserAttact);
        // The loss may have been dismissed while this notice was showing.
        if (hp > 0 || !BoxingDuelManager::GetBoxingDuelData().isFinish) return;
        if (Global().isGaming) return UIPopManager::AddPopList(PopLayerName::BoxingFinish);
        if (!BoxingDuelManager::Instance().isPvPLayer) Instantiate(BoxingDuelManager::kScreen, Global().UIRoot);
    }

    Ref<BoxingUserItem> ownItem, userItem;
    /// The rival's punch.
    Ref<Object> liziObj;
};
DEFINE_COMPONENT(BoxingDuelPanel)

}  // namespace vireo
