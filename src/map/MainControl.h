#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/gates/FlyIns.h"

namespace vireo {

/// Runs the map: sets the scene up, opens the events and offers, and celebrates won levels and rewards.
class MainControl : public Component {
    COMPONENT(MainControl, Component, m_canvasRoot, m_uiRoot, m_uiRoot2, m_startBtn, m_levelText, m_topPanel,
              m_bottomPanel, m_bookPanel, m_rightPanel, m_leftPanel, m_coinBtn, m_livesBtn, m_areaPage, m_broadPage,
              m_mainPage, m_teamPage, m_settingPage, m_touchPanel)

public:
    /// The start screen or, once a launch before a super-hard level, the hard-level offer.
    void ShowStartLayer();
    void ShowShopLayer();
    void ShowMoreLife();
    void ShowVireoPass();
    /// Introduces the win streak with its first step, on a start screen that opens by itself.
    Routine ShowWinStream();
    ACTIONS(MainControl, &MainControl::ShowVireoPass)

private:
    // MainControl.cpp
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void InitAdptor();
    void InitData();
    void InitLevel();
    void InitChampion();
    void InitBackground();
    void InitUI();
    void FitColumns();
    /// What the entry opens for a member of a team, for one who became a member only after it.
    void OpenTeamOffers();
    void EnterComplete();
    void ShowChangerName();
    void InitHunderdLevel();
    void ButtonAction();

    // scene/ReturnSequence.cpp
    void ShowWonLevel();
    Routine CompleteAction();
    void VireoPassAction();
    Routine PlayAddItemAction();
    Routine PlayAddVireoPassCount();
    void ShowUnlockTool();
    void ShowRateLayer();
    void EndReturn();

    // scene/BookFlyIn.cpp
    Routine PlayBookAction();
    void ShowBookScore();

    // scene/RewardDisplay.cpp
    void OnGetReward(const RewardConfig& reward);
    Routine OnGetRewardEnumertor(RewardConfig reward);
    Routine ShowRewardList(List<RewardStep> rewards);
    void JumpOntoStartButton(const RewardStep& step, Vec2 position, int index, int count);
    void CardPackCallBack();
    Routine FlyCoin(int num);
    void FlyLives(int lives);
    void FlyUnlimitLives(int minutes);

    Ref<Object> m_canvasRoot, m_uiRoot, m_uiRoot2;
    Ref<Button> m_startBtn;
    Ref<Text> m_levelText;
    Ref<Object> m_topPanel, m_bottomPanel, m_bookPanel, m_rightPanel, m_leftPanel;
    Ref<Button> m_coinBtn, m_livesBtn;
    Ref<Object> m_areaPage, m_broadPage, m_mainPage, m_teamPage, m_settingPage;
    /// Keeps taps off the map, but not off its popups.
    Ref<Object> m_touchPanel;

    /// What the won level has brought, for the fly-ins to show.
    WonLevel m_won;
    /// The levels of the card packs that have been shown and wait to be opened, oldest first.
    List<int> cardPackList;
};

}  // namespace vireo
