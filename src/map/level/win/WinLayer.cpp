/*
 * Shows the level's title and a cheer, and above `OpenWinLevel` raises the saved win streak by one
 * while the bar fills from the old length to the new. Up to and including that level the streak
 * panel is hidden and the streak is left alone. Both buttons share one handler, which leaves once.
 */
#include "core/Core.h"
#include "engine/anim/Skeleton.h"
#include "map/level/CurrentLevel.h"
#include "map/level/LevelBooking.h"
#include "map/level/LoadingLayer.h"

namespace vireo {

/// "UI/layer/WinPopup": a plain win screen, which books nothing but the streak. Levels end on `WinLayer2`.
class WinLayer : public BaseUI {
    COMPONENT(WinLayer, BaseUI, m_continueBtn, m_closeBtn, welldoneSpine, m_panel, m_box, m_loadBar, m_numImage,
              m_titleText, m_numSps, m_boxSps)

    /// By the streak's length.
    static constexpr Array<float, kLongestStreak + 1> kBarFills{0, 0.33f, 0.68f, 1};

    void Start() override {
        m_continueBtn->OnClick(this, &WinLayer::OnContinueEvent);
        m_closeBtn->OnClick(this, &WinLayer::OnContinueEvent);
        After(1.3f, [this] { welldoneSpine->Play("cheer", true); });
        m_titleText->SetText(CurrentLevel::Title());
        if (Global().curLevel > GameConfig::OpenWinLevel) return ShowWinStreak();
        m_panel->SetActive(false);
        bg->SetLocalPosition({0, 0});
    }

    void ShowWinStreak() {
        int& streak = SaveManager::GetSingleData().winCount;
        // Clamped before use, because the streak indexes `kBarFills` and both sprite lists. A full
        // streak stays at `kLongestStreak`.
        const int before = std::clamp(streak, 0, kLongestStreak);
        streak = std::min(before + 1, kLongestStreak);

        m_panel->SetScale(scale);
        ShowStreak(before);
        m_loadBar->SetFill(kBarFills[before]);
        // Going from 1 to 2 moves the bar from 0.33 to 0.68, and the new sprites appear when it
        // arrives. The lambda copies the number, although `streak` refers to the save data.
        Tween(m_loadBar).Wait(1).FillTo(kBarFills[streak], 0.6f).OnComplete([this, streak] { ShowStreak(streak); });
    }

    void ShowStreak(int streak) {
        m_numImage->SetSprite(m_numSps[streak]);
        m_box->SetSprite(m_boxSps[streak]);
    }

    void OnContinueEvent() {
        if (std::exchange(isClosing, true)) return;
        m_continueBtn->SetInteractable(false);
        LoadingLayer::Create(Parent())->EnterMain();
    }

    Ref<Button> m_continueBtn, m_closeBtn;
    Ref<Skeleton> welldoneSpine;
    Ref<Object> m_panel;
    Ref<Image> m_box, m_loadBar, m_numImage;
    Ref<Text> m_titleText;
    List<Sprite> m_numSps, m_boxSps;
};
DEFINE_COMPONENT(WinLayer)

}  // namespace vireo
