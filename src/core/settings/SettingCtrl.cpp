/*
 * Builds a folding settings menu and two variants of it. The base binds the switches and animates
 * the folding, but leaves the gear button to the subclasses, which decide when a tap reaches
 * `Toggle`. `isShow` tells which way the next move goes, and `isClick` bars that move until a
 * timer clears it. An unfolded menu hangs under the canvas root and returns to its first parent
 * when folded.
 */
#include "board/GameControl.h"
#include "core/Core.h"

namespace vireo {
namespace {
using Switch = AudioManger::Switch;
}

/// A gear that unfolds the three switches and a quit button over a dark layer.
class SettingMenu : public Component {
    COMPONENT(SettingMenu, Component, m_blackLayer, m_settingBtn, m_soundBtn, m_musicBtn, m_hitBtn, m_quitBtn,
              m_settingIcon, m_canvasRoot)

protected:
    // The local x at which folded buttons rest; unfolded ones stand at 0.
    static constexpr float kFoldedX = 300;

    void Start() override {
        // Taken before any unfolding moves the menu, because the end of a fold puts it back here.
        m_parentRoot = Parent();
        BindSwitch(m_soundBtn, Switch::Sound, "sound");
        BindSwitch(m_musicBtn, Switch::Music, "music");
        BindSwitch(m_hitBtn, Switch::Vibration, "vibrate");
        m_quitBtn->OnClick(this, &SettingMenu::OnQuitClick);
        m_blackLayer->OnClick(this, &SettingMenu::OnBlackLayerClick);
        AudioManger::StopMusicIfOff();
    }

    /// The buttons slide in from `fromX`.
    void Toggle(float fromX) {
        // Played before the test, so a tap refused during an animation is still heard.
        AudioManger::PlayButtonSound();
        if (isClick) return;
        isShow ? Fold() : Unfold(fromX);
    }

    void OnBlackLayerClick() {
        AudioManger::PlayButtonSound();
        // Quitting and `SettingCtrl2`'s event come through here too, so a menu that is already
        // folded must be left alone.
        if (!isClick && isShow) Fold();
    }

    Ref<Button> m_settingBtn;

private:
    void BindSwitch(const Ref<Button>& button, Switch which, const char* face) {
        // Captures by value, because the click handler keeps its own copy after this method has
        // returned.
        const auto showFace = [=] {
            button->GetComponent<Image>()->SetSprite(
                fmt::format("setting/{}_{}", face, AudioManger::IsOn(which) ? "on" : "off"));
        };
        showFace();
        button->OnClick(this, [=] {
            AudioManger::PlayButtonSound();
            AudioManger::Set(which, !AudioManger::IsOn(which));
            showFace();
        });
    }

    void OnQuitClick() {
        if (isClick) return;
        // Hides the dark layer at once; the fold alone would leave it up for another 0.3 seconds.
        m_blackLayer->SetActive(false);
        OnBlackLayerClick();
        Instantiate("UI/layer/QuitLayer", CanvasRoot());
    }

    void Unfold(float fromX) {
        // Taps stay refused for 0.5 seconds. The last button waits 3 * 0.06 = 0.18 seconds and
        // slides for 0.3, so it has arrived by 0.48.
        isClick = isShow = true;
        float delay = 0;
        for (const Ref<Button>& button : {m_soundBtn, m_musicBtn, m_hitBtn, m_quitBtn}) {
            button->SetLocalPosition({fromX, button->LocalPosition().y});
            Tween(button).Wait(delay).Call([button] { button->SetActive(true); }).MoveX(0, 0.3f).Eased(Ease::OutBack);
            delay += 0.06f;
        }
        m_blackLayer->SetActive(true);
        SetParent(CanvasRoot());
        Tween(m_settingIcon).RotateBy(360, 0.5f);
        After(0.5f, &SettingMenu::ResumeClick);
    }

    void Fold() {
        isClick = true;
        isShow = false;
        float delay = 0;
        // The reverse of the unfolding order: the button that came last leaves first.
        for (const Ref<Button>& button : {m_quitBtn, m_hitBtn, m_musicBtn, m_soundBtn}) {
            Tween slide(button);
            slide.Wait(delay).MoveX(kFoldedX, 0.2f).Eased(Ease::OutSine).Call([button] { button->SetActive(false); });
            delay += 0.04f;
        }
        Tween(m_settingIcon).RotateBy(-360, 0.4f);
        After(0.3f, [this] {
            m_blackLayer->SetActive(false);
            SetParent(m_parentRoot);
            ResumeClick();
        });
    }

    void ResumeClick() { isClick = false; }
    Ref<Object> CanvasRoot() const { return m_canvasRoot ? Ref<Object>(m_canvasRoot) : Global().UIRoot2; }

    Ref<Button> m_blackLayer;
    Ref<Button> m_soundBtn, m_musicBtn, m_hitBtn, m_quitBtn;
    Ref<Object> m_settingIcon;
    /// Where the menu hangs while it is unfolded; `UIRoot2` when unset.
    OptionalRef<Object> m_canvasRoot;
    Ref<Object> m_parentRoot;
    bool isClick = false;  ///< animating, and refusing taps
    bool isShow = false;
};
DEFINE_COMPONENT(SettingMenu)

/// The level's gear menu; it opens only while the board takes touches.
class SettingCtrl : public SettingMenu {
    COMPONENT(SettingCtrl, SettingMenu)

    void Start() override {
        SettingMenu::Start();
        m_settingBtn->OnClick(this, &SettingCtrl::SettingClick);
    }

    void SettingClick() {
        const Ref<GameControl> board = GameControl::Current();
        // The test also holds back a fold by the gear, while a tap on the dark layer folds the
        // menu either way. The slide starts at 160, nearer than the 300 where a fold leaves the
        // buttons.
        if (!board || board->m_touchEnble) Toggle(160);
    }
};
DEFINE_COMPONENT(SettingCtrl)

/// A gear menu for a screen without a board: it wakes after a second, and `Event::CloseBlackLayer` folds it.
class SettingCtrl2 : public SettingMenu {
    COMPONENT(SettingCtrl2, SettingMenu)

    void Start() override {
        SettingMenu::Start();
        After(1, &SettingCtrl2::SettingEvent);
        // Listens from the start, before the gear wakes. An event that finds the menu folded only
        // plays the button sound.
        Listen(this, Event::CloseBlackLayer, &SettingCtrl2::OnBlackLayerClick);
    }

    void SettingEvent() {
        m_settingBtn->OnClick(this, [this] { Toggle(kFoldedX); });
    }
};
DEFINE_COMPONENT(SettingCtrl2)

}  // namespace vireo
