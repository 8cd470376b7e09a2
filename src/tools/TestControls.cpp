#include "board/GameControl.h"
#include "core/Core.h"
#include "engine/ui/Layout.h"
#include "map/level/LoadingLayer.h"
#include "obstacles/MapGround.h"

namespace vireo {

/// On the win screen while auto-next is on: goes on to the next level by itself. Its button, which does so at once, is
/// shown only during an automatic test run.
class TestModeWinBg : public Component {
    COMPONENT(TestModeWinBg, Component, playNextBtn)

    static constexpr float kSecondsToNext = 5;

    void Start() override {
        SetActive(Global().isOpenAutoTestMode);
        playNextBtn->SetActive(true);
        playNextBtn->OnClick(this, &TestModeWinBg::OnPlayNextEvent);
        After(kSecondsToNext, &TestModeWinBg::OnPlayNextEvent);
    }

    void OnPlayNextEvent() {
        if (std::exchange(m_leaving, true)) return;
        AudioManger::PlayButtonSound();
        LoadingLayer::Create(Parent())->EnterGame();
    }

    Ref<Button> playNextBtn;
    bool m_leaving = false;
};
DEFINE_COMPONENT(TestModeWinBg)

/// Hides and shows parts of the level's scene, as for taking pictures.
class EditorControl : public Component {
    COMPONENT(EditorControl, Component, targetBtn, settingBtn, hideBgBtn, hideBoradBtn, isHideBg)

    void Start() override {
        bgImage = RequireComponent<Image>(Scene::Find("Canvas/bg"));
        targetBtn->OnClick(this, &EditorControl::OnTargetEvent);
        settingBtn->OnClick(this, &EditorControl::OnSettingEvent);
        hideBgBtn->OnClick(this, &EditorControl::OnHideBgEvent);
        hideBoradBtn->OnClick(this, &EditorControl::OnHideBoradEvent);
    }

    static void Flip(const Ref<Object>& part) { part->SetActive(!part->IsActiveSelf()); }

    void OnTargetEvent() { Flip(GameControl::Current()->m_targetBg->Parent()); }
    void OnSettingEvent() { Flip(GameControl::Current()->m_toolBg); }
    void OnHideBoradEvent() { Flip(GameControl::Current()->m_mapGround); }
    void OnHideBgEvent() { bgImage->SetActive(isHideBg = !isHideBg); }

    Ref<Button> targetBtn, settingBtn, hideBgBtn, hideBoradBtn;
    bool isHideBg = false;  ///< despite its name, the background shows while this is set
    Ref<Image> bgImage;
};
DEFINE_COMPONENT(EditorControl)

/// A button to try an ad call on; as it stands, a press does nothing.
class TestAdCtrl : public Component {
    COMPONENT(TestAdCtrl, Component)
    void Start() override {
        RequireComponent<Button>(this)->OnClick(this, [] {});
    }
};
DEFINE_COMPONENT(TestAdCtrl)

}  // namespace vireo
