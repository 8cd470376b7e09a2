#pragma once

#include "core/guide/GuideCtrl.h"
#include "engine/ui/controls/ScrollView.h"
#include "events/pass/PassItem.h"

namespace vireo {

/// The pass's screen: the crown bar above the two reward tracks. Opening it turns pending crowns into levels.
class VireoPass : public Component {
    COMPONENT(VireoPass, Component, m_closeBtn, m_infoBtn, ban1, scrollRect, item, lineObj1, lineObj2, guangObj,
              itemPanel, firstFreeItem, firstGoldItem, textLv, textExp, imgExpBar, coinBg, pigJingduBg, pigDetialObj,
              pigLockObj, activeObj, activeSprite, m_touchPanel, ziSprite2)

public:
    static constexpr const char* kTemplate = "UI/vireopass/VireoPass";

    void OnActiveGoldPass() { OpenOver("UI/vireopass/BuyPassLayer"); }
    ACTIONS(VireoPass, &VireoPass::OnActiveGoldPass)

private:
    static constexpr float kRowHeight = 258;

    // VireoPass.cpp
    void Start() override;
    void OnDisable() override;
    void OnCloseEvent();
    void OnInfoEvent() { OpenOver("UI/vireopass/VireoGuide"); }
    void OpenOver(std::string_view path);
    void InitAdapt();
    void InitData();
    void InitUi();
    void CreateItem(int level);
    void InitCell(const Ref<PassItem>& cell, Track track, int level) const;
    /// Ticks or offers the cells of a level that has been reached.
    void ShowReached(int level, bool isAction);
    void ShowPremium();
    void PlaceMarker();
    /// The content's height at which this level's row is in view.
    float ScrollFor(int level) const;
    void OnBuyVireoPass();
    Routine UnlockPremiumTrack();

    // VireoPassCrowns.cpp
    void ShowHeader();
    void ShowExp();
    void ShowPiggy();
    Routine ApplyCrowns();
    Routine AddCrowns();
    Routine GainLevels();
    Routine ShowLevelsGained(int gained);
    Routine FeedPiggy();
    void RollBar(int from, int to, float seconds);
    void CelebrateFullBar(const Ref<Object>& badge);
    void KeepSurplus();
    void ShowMarker(bool shown);
    void SaveProgress() const;

    // VireoPassGuide.cpp
    Routine GuideTip();
    void GuideClaimFirst();
    void HideGuide();
    void GuideNext();
    void HideGuide2();

    Ref<Button> m_closeBtn, m_infoBtn;
    /// The header.
    Ref<Object> ban1;
    Ref<ScrollView> scrollRect;
    /// The model of a row: its premium cell comes before its free one.
    Ref<Object> item;
    /// The two lines and the glow that mark the level being worked for.
    Ref<Object> lineObj1, lineObj2;
    Ref<Image> guangObj;
    Ref<Object> itemPanel;
    Ref<PassItem> firstFreeItem, firstGoldItem;
    Ref<Text> textLv, textExp;
    Ref<Image> imgExpBar;
    /// The badge that takes the level's place at the top, and the piggy's bar.
    Ref<Object> coinBg, pigJingduBg;
    Ref<Image> pigDetialObj;
    Ref<Object> pigLockObj;
    Ref<Button> activeObj;
    Sprite activeSprite;
    Ref<Object> m_touchPanel;
    /// The piggy's picture once it is in use.
    Sprite ziSprite2;

    SeasonTable passList;
    /// By level − 1.
    List<Ref<PassItem>> freePassItems, goldPassItems;
    List<Ref<Object>> passPanelItems;
    /// Copies of the record, written back when their animation has got there.
    int passLv = 0, passExp = 0, getExp = 0, pigCoin = 0;
    bool buyGoldPass = false;
    /// The size of the current bar.
    int curExp = 0;
    bool isGuide = false;
    Ref<GuideCtrl> gradeTip;
    Timer m_counting;
};

}  // namespace vireo
