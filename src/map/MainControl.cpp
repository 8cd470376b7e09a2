/*
 * Sets up the map scene in two stages, then splits by how the player came in. Awake publishes the
 * UI roots in Global(), settles what is still owed and shows the current level; Start connects
 * buttons and events and runs the gates that fill the side columns. Once the loading layer has
 * hidden, EnterComplete takes Global().playNext: when set, it celebrates a won level, otherwise it
 * only fires the popup event. Awake tests the same flag earlier, so it must keep its value until
 * then.
 */
#include "map/MainControl.h"

#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "core/popup/UIPopManager.h"
#include "events/books/BookEvent.h"
#include "map/gates/FlyIns.h"
#include "map/gates/Gates.h"
#include "map/level/CurrentLevel.h"
#include "map/level/LevelBooking.h"
#include "map/level/LoadingLayer.h"
#include "map/scene/CoverScreen.h"
#include "map/scene/OwedPacks.h"
#include "minigames/icecream/IceCreamScene.h"
#include "minigames/merge/MergeManager.h"
#include "platform/ads/VideoReward.h"
#include "platform/config/AdSwitchConfig.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

constexpr int kTeamUnlockLevel = 23;
constexpr int kSecondAdSwitchLevel = 301;
constexpr int kHardOfferLevel = 86;
constexpr int kHardOfferWins = 5;
constexpr int kCrowdedColumn = 5;
constexpr float kCrowdedScale = 0.88f;

// Due from level 86 up to MaxLevel, on a super-hard level, with at least 5 in Global().winCount.
// This only tests; ShowStartLayer sets popHardLevelPack, which makes the next answer false.
bool IsHardLevelOfferDue() {
    const int level = SaveManager::GetWalletData().curLevel;
    if (level < kHardOfferLevel || level > GameConfig::MaxLevel) return false;
    return !Global().popHardLevelPack && Global().winCount >= kHardOfferWins &&
           CurrentLevel::Difficulty() == LevelDifficulty::SuperHard;
}

void OpenFromButton(std::string_view path) {
    AudioManger::PlayButtonSound();
    Instantiate(path, Global().UIRoot);
}

}  // namespace

DEFINE_COMPONENT(MainControl)

void MainControl::Awake() {
    Global().UIRoot = m_uiRoot;
    Global().UIRoot2 = m_uiRoot2;
    Global().touchPanel = m_touchPanel;
    Global().isGaming = false;
    // Only the return from a win flies its shares onto their buttons.
    if (!Global().playNext) ForgetUnflown();
    // Before anything else changes the same saves, such as the won level's shares or a new month.
    IceCreamScene::PayOwed();
    MergeManager::PayOpenedBox();
    BookEvent::PayOwedStagePacks();
    VideoReward::PayOwed();
    OpenOwedCardPacksUnseen();
    InitAdptor();
    InitData();
    // The bonus phase of a level that was won before the app stopped counts as skipped.
    PayBonusEarnings();
    InitLevel();
    InitBackground();
    InitChampion();
}

void MainControl::Start() {
    LoadingLayer::Create(Global().UIRoot)->Hide(Bind(&MainControl::EnterComplete));
    m_startBtn->OnClick(this, &MainControl::ShowStartLayer);
    m_coinBtn->OnClick(this, &MainControl::ShowShopLayer);
    m_livesBtn->OnClick(this, &MainControl::ShowMoreLife);
    Listen(this, Event::OnGetReward, &MainControl::OnGetReward);
    Listen(this, Event::FlyLives, &MainControl::FlyLives);
    Listen(this, Event::StartButtonAction, &MainControl::ButtonAction);
    Listen(this, Event::JoinedTeamLate, &MainControl::OpenTeamOffers);
    InitUI();
}

// Leaving the map and quitting the app both make this call, and Awake makes it again for a run
// that ended without either.
void MainControl::OnDestroy() {
    OpenOwedCardPacksUnseen();
}

void MainControl::OnApplicationQuit() {
    OpenOwedCardPacksUnseen();
}

void MainControl::InitAdptor() {
    for (const Ref<Object>& part : {m_areaPage, m_broadPage, m_mainPage, m_teamPage, m_settingPage, m_bottomPanel})
        part->SetScale(Screen::NarrowFactor());
}

void MainControl::InitData() {
    SingleData& data = SaveManager::GetSingleData();
    const int today = DateTime::Now().DayOfYear();
    // Tests for a different day, not a later one, so the step from day 365 to day 1 also resets
    // the counters.
    if (data.is_currut_app_day != today) {
        data.is_currut_app_day = today;
        data.video_fuhuo_accumulate_num = 0;
        data.video_win_accumulate_num = 0;
        data.video_all_accumulate_num = 0;
        data.insert_all_accumulate_num = 0;
        data.ad_daycount = 0;
        ++data.total_activity_day;
        SaveManager::SaveGameData();
    } else if (data.total_activity_day == 0) {
        // The day is already recorded but no active day is counted yet, so the count starts from
        // the login days.
        data.total_activity_day = data.total_login_day;
        SaveManager::SaveGameData();
    }
}

void MainControl::InitLevel() {
    int& level = SaveManager::GetWalletData().curLevel;
    // The reference writes into the save itself. With MaxLevel at 500, a saved 620 becomes 501,
    // one past the last level, which IsHardLevelOfferDue and InitHunderdLevel both turn away.
    if (level > GameConfig::MaxLevel + 1) {
        level = GameConfig::MaxLevel + 1;
        SaveManager::SaveGameData();
    }
    Global().curLevel = level;
    m_levelText->SetText(CurrentLevel::Title());
}

void MainControl::InitChampion() {
    if (!CurrentLevel::IsChampionRound()) return;
    m_mainPage->Find("UI/role")->SetActive(false);
    if (int& round = SaveManager::GetWalletData().championLv; round <= 0) {
        round = 1;
        SaveManager::SaveGameData();
    }
    // InitLevel wrote the title before the round could be raised to 1 here, so it is written
    // again.
    m_levelText->SetText(CurrentLevel::Title());
}

void MainControl::InitBackground() {
    const Ref<Image> background = m_mainPage->Find<Image>("bg");
    background->SetSprite(CurrentLevel::Background());
    CoverScreen(background);
}

void MainControl::InitUI() {
    MapEntry entry(m_leftPanel, m_rightPanel);
    RunGates(entry);
    // Counts the columns' children, so it has to follow the gates that add the buttons.
    FitColumns();
}

// The fuller column decides for both: with 5 buttons on the left and 2 on the right, each column
// goes to 0.88. The scale is set, not multiplied, so a second call shrinks nothing further.
void MainControl::FitColumns() {
    if (std::max(m_leftPanel->ChildCount(), m_rightPanel->ChildCount()) < kCrowdedColumn) return;
    m_leftPanel->SetScale(kCrowdedScale);
    m_rightPanel->SetScale(kCrowdedScale);
}

// Runs just the team's gate, since running them all again would add the other buttons a second
// time.
void MainControl::OpenTeamOffers() {
    MapEntry entry(m_leftPanel, m_rightPanel);
    InitTeamPackBtn(entry);
    FitColumns();
}

void MainControl::EnterComplete() {
    GlobalState& global = Global();
    global.coinPos = m_topPanel->Find("coinBar/icon")->WorldPosition();
    global.lifePos = m_topPanel->Find("lifeBar/icon")->WorldPosition();
    global.BottomPos1 = m_bottomPanel->Find("mainBtn")->WorldPosition();
    global.startBtnPos = m_startBtn->WorldPosition();

    // InitBoxingDuel reads firstLogin too; cleared before the gates have run, it would make a
    // launch look like a return from a level.
    const bool isFirstEntry = std::exchange(global.firstLogin, false);
    // Taking the flag here means that a later entry counts as a return from a win only if it has
    // been set again.
    if (!std::exchange(global.playNext, false)) {
        using enum PopUIData::Condistion;
        return Trigger(Event::UiPopEvent, isFirstEntry ? login : game_back);
    }
    ShowChangerName();
    ShowWonLevel();
    StartRoutine(CompleteAction());
    InitHunderdLevel();
    // Equality limits this to returns from a win with level 301 next; higher levels do not repeat
    // it.
    if (global.curLevel == kSecondAdSwitchLevel) AdSwitchConfig::Instance().SetCurAdSwitch();
}

void MainControl::ShowChangerName() {
    if (Global().curLevel == kTeamUnlockLevel) UIPopManager::AddPopList(PopLayerName::TeamUnlock);
}

void MainControl::InitHunderdLevel() {
    const int level = Global().curLevel;
    if (level > GameConfig::MaxLevel) return;
    // First: the names that already wait could take every showing after this win.
    if (RemoteConfigData::Instance().IsHundredRewardLevel(level))
        UIPopManager::AddPopListFirst(PopLayerName::HunderdLevel);
}

void MainControl::ShowStartLayer() {
    if (!IsHardLevelOfferDue()) return OpenFromButton("UI/layer/StartLayer");
    // Set before the offer opens, so the next tap on the start button gets the start screen.
    Global().popHardLevelPack = true;
    OpenFromButton("UI/pack/HardLevelOffer");
}

void MainControl::ShowShopLayer() {
    OpenFromButton("UI/layer/ShopLayer");
}

void MainControl::ShowMoreLife() {
    OpenFromButton(LifeManager::IsFullLife() ? "team/FreeLives" : "UI/layer/MoreLives");
}

void MainControl::ShowVireoPass() {
    OpenFromButton("UI/vireopass/VireoPass");
}

void MainControl::ButtonAction() {
    const Ref<Object> holder = m_startBtn->Parent();
    // A second punch may arrive during the first. Stopping that one and restoring the scale keeps
    // the button from staying stretched.
    holder->KillTweens();
    holder->SetScale(1);
    Tween(holder).PunchScale({0.12f, -0.12f}, 0.5f, 6);
}

}  // namespace vireo
