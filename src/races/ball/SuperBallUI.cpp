// The screens of Varad Ezor: ten wins turn the light ball into the super ball, until a level is lost.

#include "core/Core.h"
#include "core/guide/GuideCtrl.h"
#include "core/popup/UIManager.h"
#include "races/ball/SuperBallBtn.h"

namespace vireo {

// Shows the win count with buttons for help and play, and on the first opening points the player
// at the help button. For that, GuideTip moves the button into the guide overlay, and OnInfoEvent
// moves it back.
class SuperBallUI : public BaseUI {
    COMPONENT(SuperBallUI, BaseUI, loadBar, numText, closeBtn, infoBtn, playBtn)

    void Start() override {
        closeBtn->OnClick(this, &SuperBallUI::OnCloseEvent);
        infoBtn->OnClick(this, &SuperBallUI::OnInfoEvent);
        playBtn->OnClick(this, &SuperBallUI::OnPlayEvent);
        ShowSuperBallCount(*loadBar, *numText);
        // The flag is set as it is read, so the guide comes up once, even if the player leaves
        // without tapping the button.
        if (std::exchange(SaveManager::GetGameProgress().superball_guide, true)) return;
        GuideTip();
    }

    void GuideTip() {
        gradeTip = GuideCtrl::Create(this);
        gradeTip->Show(false, {0, 0});
        gradeTip->ShowNoFrame({});
        // Once the panel has come to rest.
        After(0.4f, [this] {
            infoBtn->SetParent(gradeTip);
            // Read after the change of parent, the position is in the overlay's own space; the
            // arrow goes 130 below it.
            gradeTip->SetJiantouLocal(infoBtn->LocalPosition() - Vec2(0, 130));
            gradeTip->SetJiantouRotation(0);
        });
    }

    void OnInfoEvent() {
        if (gradeTip) {
            // The button must leave the overlay first, or it would be destroyed along with it.
            infoBtn->SetParent(bg);
            gradeTip->Destroy();
        }
        AudioManger::PlayButtonSound();
        Instantiate("UI/SuperBall/SuperBallGuide", Global().UIRoot);
    }

    void OnPlayEvent() {
        AudioManger::PlayButtonSound();
        Destroy();
        UIManager::OpenFirst("UI/layer/StartLayer");
    }

    Ref<Image> loadBar;
    Ref<Text> numText;
    Ref<Button> closeBtn, infoBtn, playBtn;
    Ref<GuideCtrl> gradeTip;
};
DEFINE_COMPONENT(SuperBallUI)

/// Celebrates the tenth win.
class ActiveSuperBall : public Component, public ClickHandler {
    COMPONENT(ActiveSuperBall, Component)

    void Start() override {
        constexpr std::pair<const char*, float> kEntrances[] = {
            {"title", 0.2f}, {"guang", 0.4f}, {"ball", 0.4f}, {"text", 0.6f}, {"tap", 0.8f}};
        for (const auto& [name, delay] : kEntrances) Utils::PopScale(Find(name), delay, Screen::NarrowFactor());
        // Matches the delay of the last entrance, so taps are ignored until the "tap" prompt
        // begins to appear.
        After(0.8f, &ActiveSuperBall::CanJump);
    }

    void CanJump() { isTouch = true; }

    void OnPointerClick(const PointerEvent&) override {
        // Clears the flag as it reads it, so a second tap does nothing.
        if (std::exchange(isTouch, false)) Destroy();
    }

    bool isTouch = false;
};
DEFINE_COMPONENT(ActiveSuperBall)

/// On a picture of the light ball: shows the super ball while that is unlocked.
class SuperBallImage : public Component {
    COMPONENT(SuperBallImage, Component)

    void Start() override {
        // Read once, at the start: an unlock that comes later does not change a picture already on
        // screen.
        if (SaveManager::GetGameProgress().superball_open) GetComponent<Image>()->SetSprite("element/super_lightball");
    }
};
DEFINE_COMPONENT(SuperBallImage)

}  // namespace vireo
