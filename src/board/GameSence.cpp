#include "board/GameControl.h"
#include "core/Core.h"
#include "engine/audio/Audio.h"
#include "map/level/CurrentLevel.h"
#include "map/level/LoadingLayer.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/analytics/UserEventSdk.h"
#include "races/duel/DuelLoading.h"
#include "rules/AlgorithmBring.h"

namespace vireo {

/// The level's scene around the board: its backdrop and bars, and the way from the loading curtain to the opening.
class GameSence : public Component {
    COMPONENT(GameSence, Component, targetPanel, toolPanel, gamePanel, m_background, m_levelText)

    void Awake() override { Listen(this, Event::HideGameSceneArea, &GameSence::HideGameSceneArea); }

    void Start() override {
        Global().popLayerNum = 0;
        OrvaneSdk::SetLevelStartEvent();
        UserEventSdk::StartLevel(Global().curLevel);
        if (AudioManger::Instance().isMusic) AudioManger::GetMusicSource()->Play();
        ShowLevel();
        LoadingLayer::Create(Scene::Find("Canvas"))->Hide(Bind(&GameSence::GotoBringTool));
    }

    void ShowLevel() {
        m_levelText->SetText(CurrentLevel::IsChampionRound() ? "Champion" : CurrentLevel::Title());
        m_background->SetSprite(CurrentLevel::Background() + "_blur");
    }

    void GotoBringTool() {
        // There is no board when the level's file could not be loaded.
        if (!GameControl::Current()) return;
        DuelLoading::OpenLevel(Scene::Find("Canvas"), [] { AlgorithmBring::Instance().InitTool(); });
    }

    void HideGameSceneArea() {
        gamePanel->SetActive(false);
        Tween(targetPanel).MoveBy({0, 400}, 0.4f).Eased(Ease::InSine);
        Tween(toolPanel).MoveBy({0, -400}, 0.4f).Eased(Ease::InSine);
    }

    Ref<Object> targetPanel, toolPanel, gamePanel;
    Ref<Image> m_background;
    Ref<Text> m_levelText;
};
DEFINE_COMPONENT(GameSence)

/// Scales a group of the board's layers so that nine columns and their rim fit the screen's width.
class BoardFit : public Component {
    COMPONENT(BoardFit, Component)
    void Awake() override { SetScale(0.965f * Screen::NarrowFactor()); }
};
DEFINE_COMPONENT(BoardFit)

/// Shrinks a bar on a narrow screen, and keeps the top one clear of a notch.
class BarFit : public Component {
    COMPONENT(BarFit, Component)
    void Awake() override {
        SetScale(Screen::NarrowFactor());
        if (Place().anchorMin.y == 1) SetAnchoredPosition({0, -Utils::GetSafeTop()});
    }
};
DEFINE_COMPONENT(BarFit)

}  // namespace vireo
