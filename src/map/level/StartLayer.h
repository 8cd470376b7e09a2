#pragma once

#include "board/level/MapData.h"
#include "core/popup/BaseUI.h"
#include "map/level/BoosterSlot.h"

namespace vireo {

class GuideCtrl;
class VideoButton;

/// Stands between the map and a level: its goals, the boosters to take along, and Play, which spends a life.
class StartLayer : public BaseUI {
    COMPONENT(StartLayer, BaseUI, closeBtn, playBtn, playBtn2, videoBtn, lvTxt, m_targetBox, m_targetText, toolBgs,
              coinBgSpr)

public:
    void OnPlayEvent();

protected:
    void Start() override;
    /// The title, and the close and Play buttons.
    void InitButtons();
    /// A level that asks for coins has neither goals nor boosters to show, nor the video.
    void InitTarget(const List<Target>& goals);
    void InitTool();

    List<Ref<Image>> m_targetBox;
    List<Ref<Text>> m_targetText;

private:
    void InitWinStreak();
    void InitSkyRace();
    void ShowCoinLevel();
    void OnToolClick(int index);
    void BuyToolAction(int index);
    void OnVideoEvent();
    void VideoSuccess();
    void EnterLevel();
    void ShowMoreLives();

    // The two tips, each given once.
    void GuideTip();
    void HideActin();
    void GuideTipWinStreak();
    void ShowTovriaGift();

    Ref<Button> closeBtn;
    /// The first stands alone, the second beside the video.
    Ref<Button> playBtn, playBtn2;
    Ref<Button> videoBtn;
    Ref<Text> lvTxt;
    List<Ref<BoosterSlot>> toolBgs;
    Sprite coinBgSpr;

    Ref<GuideCtrl> gradeTip;
    bool m_isCoinLevel = false;
    bool m_isLeaving = false;
};

}  // namespace vireo
