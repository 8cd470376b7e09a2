#include "core/Core.h"

namespace vireo {

/// The map's page of settings: three slide switches, and buttons for the name, privacy and contact popups.
class SettingPage : public Component {
    COMPONENT(SettingPage, Component, m_musicBtn, m_soundBtn, m_hitBtn, m_changeNameBtn, m_privatyBtn, m_contactUsBtn,
              m_moveDistance, m_onTrack, m_offTrack)

    using Switch = AudioManger::Switch;

    /// In the frame that loads the map, so that not a note of its music is heard when music is off.
    void Awake() override { AudioManger::StopMusicIfOff(); }

    void Start() override {
        BindSwitch(m_musicBtn, Switch::Music);
        BindSwitch(m_soundBtn, Switch::Sound);
        BindSwitch(m_hitBtn, Switch::Vibration);
        BindPopup(m_changeNameBtn, "team/ChangeName");
        BindPopup(m_privatyBtn, "UI/layer/NoticeLayer");
        BindPopup(m_contactUsBtn, "UI/layer/ContactUs");
    }

    void BindSwitch(const Ref<Button>& button, Switch which) {
        const Ref<Object> knob = button->Child(0);
        knob->SetLocalPosition({KnobX(which), knob->LocalPosition().y});
        ShowTrack(button, which);
        button->OnClick(this, [=, this] {
            if (which != Switch::Music) AudioManger::PlayButtonSound();
            AudioManger::Set(which, !AudioManger::IsOn(which));
            ShowTrack(button, which);
            knob->KillTweens();
            Tween(knob).MoveX(KnobX(which), 0.2f).Eased(Ease::OutBack, 0.9f);
        });
    }

    void BindPopup(const Ref<Button>& button, const char* path) {
        button->OnClick(this, [path] {
            AudioManger::PlaySound("button");
            Instantiate(path, Global().UIRoot2);
        });
    }

    float KnobX(Switch which) const { return AudioManger::IsOn(which) ? m_moveDistance : -m_moveDistance; }

    void ShowTrack(const Ref<Button>& button, Switch which) const {
        button->GetComponent<Image>()->SetSprite(AudioManger::IsOn(which) ? m_onTrack : m_offTrack);
    }

    Ref<Button> m_musicBtn, m_soundBtn, m_hitBtn;
    Ref<Button> m_changeNameBtn, m_privatyBtn, m_contactUsBtn;
    float m_moveDistance = 52;
    Sprite m_onTrack, m_offTrack;
};
DEFINE_COMPONENT(SettingPage)

}  // namespace vireo
