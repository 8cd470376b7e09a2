/*
 * Gives testers a drawer of buttons in the level scene that change the running game, the save and
 * the test switches. Start fills the captions from the save and from Global(), then hides the
 * whole panel unless debug mode is on. Level buttons go through Play, which stores the number and
 * reloads the scene; this ends the panel's own state, so what must outlast a level lives in
 * Global(), the save or AppLocal. Typed numbers go through FieldNumber, which reports bad input
 * itself.
 */
#include "board/MapManager.h"
#include "board/refill/DifficultyShare.h"
#include "core/Core.h"
#include "core/save/RmbUserManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "rules/AlgorithmGuide.h"
#include "rules/AlgorithmSwap.h"
#include "rules/AlgorithmValidate.h"
#include "tools/TutorialLevels.h"

namespace vireo {

/// The level scene's test panel, shown in debug mode.
class TestMode : public Component {
    COMPONENT(TestMode, Component, timeScaleText, levelText, rmbText, closeinter_text, autonext_text, levelInput,
              adSwitchPanel, recordPanel, createSpecialText, failRateText, m_handle, m_drawer)
    ACTIONS(TestMode, &TestMode::ToggleDrawer, &TestMode::EnterEditorScene, &TestMode::EnterNextScene,
            &TestMode::EnterPreScene, &TestMode::OnSetTimeScale, &TestMode::OnNomalScale, &TestMode::OnWinEvent,
            &TestMode::OnJumpEvent, &TestMode::OnAddCoinEvent, &TestMode::OnSetMoveEvent, &TestMode::OnAutoTestEvent,
            &TestMode::OnCloseTestEvent, &TestMode::CloseInter, &TestMode::OpenNext, &TestMode::AddPassExp,
            &TestMode::ClearPass, &TestMode::OnAdSwitchEvent, &TestMode::OnRecordEvent,
            &TestMode::OnClickPlayActiveLevel, &TestMode::OnCloseDebugEvent)

    static constexpr int kTimeScales = 6;
    static constexpr int kTestCoins = 10000;
    static constexpr int kUnsetDdaPercent = 20;

    /// The drawer stays as it was left, so that one can page through levels.
    struct DrawerState {
        bool isOpen = false;
    };

    void OnEnable() override {
        createSpecialText->SetText("触发特效概率等级:  {}", SaveManager::GetSingleData().createSpecialRate);
    }

    void Start() override {
        ShowTimeScale();
        levelText->SetText("level: {}", Global().curLevel);
        const RmbUserManager& spending = RmbUserManager::Instance();
        const List<std::string> tiers = SplitWords(DescribeEnum(spending.rmbLevel).words);
        // rmbLevel serves as an index here, so the enum's description needs a word for each level
        // that a player can reach.
        rmbText->SetText("累计内购金额:{} {}", spending.totalCount, tiers[spending.rmbLevel]);
        failRateText->SetText("dda占比: {}", DifficultyShare(kUnsetDdaPercent, MapManager::GetDifficulty() > 0));
        ShowToggles();
        m_handle->SetActive(true);
        m_drawer->SetActive(AppLocal<DrawerState>().isOpen);
        m_drawer->SetScale(Screen::NarrowFactor());
        SetActive(Global().isDebug);
        // This runs even when the panel has just hidden itself. A list found earlier is kept; a
        // search that found no level leaves it empty and is tried again at the next Start.
        if (Global().levelNumList.empty()) InitPlayActiveLevel();
    }

    // The assignment inside the call stores the new state for the next scene's Start as it applies
    // it. OnWinEvent closes the drawer without storing, so after a forced win the next level shows
    // it open again.
    void ToggleDrawer() { m_drawer->SetActive(AppLocal<DrawerState>().isOpen = !m_drawer->IsActiveSelf()); }

    // Levels.

    static void Play(int level) {
        // Scene::Load takes just a name, so the number has to be in place before it. Both copies
        // are set together, to keep the save and the running game on the same level.
        SaveManager::GetWalletData().curLevel = Global().curLevel = level;
        Scene::Load("GameScene");
    }

    void EnterEditorScene() { Scene::Load("EditorScene"); }
    void EnterNextScene() { Play(Global().curLevel + (Global().curLevel <= GameConfig::MaxLevel ? 1 : 0)); }
    void EnterPreScene() { Play(std::max(Global().curLevel - 1, 1)); }

    void OnJumpEvent() {
        const std::optional<int> level = FieldNumber();
        // FieldNumber has already told the tester what is wrong, so there is nothing to add here.
        if (!level) return;
        if (*level < 1) return Utils::ShowGuideTip(fmt::format("There is no level {}", *level));
        Play(*level);
    }

    void OnClickPlayActiveLevel() {
        if (Global().curLevel >= GameConfig::MaxLevel) return;
        // Finds the first tutorial level above the current one, which needs the list in rising
        // order. With 3, 8 and 14 listed, level 8 leads to 14, and from 14 the press does nothing.
        const auto next = std::ranges::upper_bound(Global().levelNumList, Global().curLevel);
        if (next != Global().levelNumList.end()) Play(*next);
    }

    /// What the tester has typed, when it is a whole number; otherwise the panel says so, and there is none.
    std::optional<int> FieldNumber() const {
        const std::string_view typed = Trim(levelInput->text);
        const std::optional<int> number = TryParseInt(typed);
        if (!number) {
            Utils::ShowGuideTip(typed.empty() ? "Type a whole number first"
                                              : fmt::format("{} is not a whole number", typed));
        }
        return number;
    }

    // The level being played.

    void OnWinEvent() {
        // A tutorial step holds the board, and with it the rest of the win.
        AlgorithmGuide::Instance().EndGuide();
        AlgorithmValidate::Instance().ImmediateWin();
        m_drawer->SetActive(false);
    }

    void OnSetMoveEvent() {
        GameControl::Current()->m_moveNum = 2;
        AlgorithmSwap::Instance().SetMove();
    }

    // The steps run from 0 to 5, which gives scales 1 to 6; after step 5 the remainder brings the
    // game back to normal speed.
    void OnSetTimeScale() { SetTimeScaleStep((index + 1) % kTimeScales); }
    void OnNomalScale() { SetTimeScaleStep(0); }

    // Keeps index and the engine's scale in step, so other methods should change the speed through
    // here. The caption comes last because it reads the scale back from Time.
    void SetTimeScaleStep(int step) {
        index = step;
        Time::SetScale(index + 1);
        ShowTimeScale();
    }

    void ShowTimeScale() { timeScaleText->SetText("加速 {}", Time::Scale()); }

    // The save.

    void OnAddCoinEvent() {
        SaveManager::AddCoin(kTestCoins, "test_mode");
        Trigger(Event::ChangeCoin);
    }

    void AddPassExp() {
        const std::optional<int> number = FieldNumber();
        if (!number) return;
        // Widened before std::abs, because the magnitude of the lowest int does not fit an int.
        // The sign is dropped: typing -50 adds 50 points.
        const int64_t points = std::abs(int64_t{*number});
        // A reference into the save, so the addition below changes the stored value itself.
        int& passExp = SaveManager::GetVireoData().passExp;
        // The sum is formed in 64 bits and tested before anything is written. With 2147483600
        // points held, adding 100 is refused and the old value stays.
        if (!std::in_range<int>(passExp + points))
            return Utils::ShowGuideTip(fmt::format("The pass cannot hold {} more points", points));
        passExp += points;
        Utils::ShowGuideTip(fmt::format("Pass Exp Add:{}", points));
    }

    void ClearPass() {
        // The reset comes before the event, so that a listener that reads the pass finds the
        // cleared one.
        SaveManager::ResetVireoData();
        Trigger(Event::AddProgress);
        Utils::ShowGuideTip("Pass is Clear!");
    }

    // Switches and views.

    void CloseInter() { Toggle(Global().test_close_inter, "Interstitial is Close!", "Interstitial is Open!"); }
    // The two flags run in opposite senses: test_close_inter set means that the ads are off, while
    // test_close_next set means that auto next is on.
    void OpenNext() { Toggle(Global().test_close_next, "Auto Next is Open!", "Auto Next is Close!"); }

    // Takes the flag by reference, so it flips the one in Global() itself. That has to happen
    // before ShowToggles, which reads the flags from there and not from a parameter.
    void Toggle(bool& flag, const char* whenSet, const char* whenCleared) {
        flag = !flag;
        ShowToggles();
        Utils::ShowGuideTip(flag ? whenSet : whenCleared);
    }

    /// Each caption says what a press will do.
    void ShowToggles() {
        closeinter_text->SetText(Global().test_close_inter ? "Open Inter Ad" : "Close Inter Ad");
        autonext_text->SetText(Global().test_close_next ? "Close Auto Next" : "Open Auto Next");
    }

    void OnAutoTestEvent() { Global().isOpenAutoTestMode = true; }
    void OnCloseTestEvent() { Global().isOpenAutoTestMode = false; }
    void OnAdSwitchEvent() { Instantiate(adSwitchPanel, Global().UIRoot); }
    void OnRecordEvent() { Instantiate(recordPanel, Global().UIRoot); }

    // Undoes what would otherwise go on with no button left to stop it: the speed returns to 1 and
    // the automatic test ends before the panel hides. The switches for ads and auto next keep
    // their setting. With isDebug off, the panel in the next level hides itself too.
    void OnCloseDebugEvent() {
        OnNomalScale();
        OnCloseTestEvent();
        Global().isDebug = false;
        SetActive(false);
    }

    Ref<Text> timeScaleText, levelText, rmbText, closeinter_text, autonext_text, createSpecialText, failRateText;
    Ref<InputField> levelInput;
    std::string adSwitchPanel, recordPanel;  ///< templates
    Ref<Object> m_handle, m_drawer;
    int index = 0;  ///< the time scale less one
};
DEFINE_COMPONENT(TestMode)

}  // namespace vireo
