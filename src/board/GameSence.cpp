#include "board/GameControl.h"
#include "core/Core.h"
#include "rules/AlgorithmBring.h"

namespace vireo {

/// The level's scene around the board: its backdrop and bars, and the way from the loading curtain to the opening.
class GameSence : public Component {
    COMPONENT(GameSence, Component, targetPanel, toolPanel, gamePanel, m_background, m_levelText)

    void Awake() override { Listen(this, Event::HideGameSceneArea, &GameSence::HideGameSceneArea); }

    void Start() override {
        Global().popLayerNum = 0;
        ShowLevel(Global().curLevel);
        After(0.4f, &GameSence::GotoBringTool);
    }

    void ShowLevel(int level) {
        const bool isChampion = level > GameConfig::MaxLevel;
        m_levelText->SetText(isChampion ? "Champion" : fmt::format("Level {}", level));
        m_background->SetSprite(isChampion ? "bg/champion_blur" : fmt::format("bg/{}_blur", BandOf(level)));
    }

    static int BandOf(int level) { return (level - 1) / 100 % 5 + 1; }

    void GotoBringTool() {
        // There is no board when the level's file could not be loaded.
        if (GameControl::Current()) AlgorithmBring::Instance().InitTool();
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

}  // namespace vireo
