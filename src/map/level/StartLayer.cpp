/*
 * Sets up the popup before a level and takes the player into it. Start's order matters: InitTarget
 * finds out whether this is a coin level, which InitButtons and InitWinStreak then read. Playing
 * directly and finishing a video both lead to EnterLevel, which spends a life and books the chosen
 * boosters. The choices and their booking state are held in Global().
 */
#include "map/level/StartLayer.h"

#include "core/Core.h"
#include "core/guide/GuideCtrl.h"
#include "core/lives/LifeManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Layout.h"
#include "map/level/CurrentLevel.h"
#include "map/level/LoadingLayer.h"
#include "map/popups/BoosterLayer.h"
#include "platform/ads/VideoButton.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/config/RemoteConfigData.h"
#include "races/race/SkyRaceManager.h"
#include "rules/AlgorithmGuide.h"

namespace vireo {
namespace {

constexpr float kTipDelay = 0.3f;
constexpr int kGiftedBoosters = 3;
constexpr float kRacePanelRoom = 140;
constexpr int kGuideRowOrder = 100;
/// In the order of `Global().bringBoosts`.
constexpr Array<RewardType, 3> kTakenBoosters{RewardType::Rocket, RewardType::TNT, RewardType::Lightball};
/// By the number of goals, from 1.
constexpr Array<float, kMaxGoals> kGoalScales{1.15f, 1.08f, 1, 1};

/// True only the first time that it is asked.
bool IsFirstTime(std::string_view pref) {
    // Asking uses up the first time, so callers test the level first and ask last; otherwise a
    // visit on another level would lose the lesson.
    if (Prefs::HasKey(pref)) return false;
    Prefs::SetInt(pref, 1);
    return true;
}

bool HasLife() {
    return !LifeManager::IsNoEnoughLife();
}

bool IsVideoPlayOpen() {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    // With a configured level of 20, the video is offered from level 21 on.
    return remote.IsOpenRewardAds() && Global().curLevel > remote.ad_video_openboosts_lv;
}

}  // namespace

DEFINE_COMPONENT(StartLayer)

void StartLayer::Start() {
    InitTarget(CurrentLevel::Goals());
    InitButtons();
    InitWinStreak();
    InitTool();
    InitSkyRace();
}

void StartLayer::InitSkyRace() {
    if (!SkyRaceManager::GetSkyRaceData().isAppear) return;
    Instantiate(RaceKind::Current().panel, this)->SetAsFirstSibling();
    // Shifts the popup to make room for the race panel, in proportion to its scale.
    bg->SetLocalPosition(bg->LocalPosition() + Vec2(0, kRacePanelRoom * scale));
}

void StartLayer::InitButtons() {
    lvTxt->SetText(CurrentLevel::Title());
    closeBtn->OnClick(this, &StartLayer::OnCloseEvent);
    playBtn->OnClick(this, &StartLayer::OnPlayEvent);
    // A coin level hides its boosters, so it keeps the single play button and offers no video for
    // them.
    if (m_isCoinLevel || !IsVideoPlayOpen()) return;

    playBtn->Parent()->SetActive(false);
    playBtn2->Parent()->SetActive(true);
    videoBtn->Parent()->SetActive(true);
    playBtn2->OnClick(this, &StartLayer::OnPlayEvent);
    videoBtn->GetComponent<VideoButton>()->completeAction.Add(this, &StartLayer::VideoSuccess);
    // The video waits until the lives have been checked.
    videoBtn->clicked.Clear();
    videoBtn->OnClick(this, &StartLayer::OnVideoEvent);
}

void StartLayer::InitTarget(const List<Target>& goals) {
    const int count = std::min(goals.Count(), kMaxGoals);
    for (int i = 0; i < count; ++i) {
        m_targetBox[i]->SetSprite(fmt::format("target/{}", goals[i].type));
        // The scale goes by the number of goals shown, so a single goal gets 1.15 and three get 1.
        m_targetBox[i]->SetScale(kGoalScales[count - 1]);
        m_targetBox[i]->SetActive(true);
        // There may be fewer texts than boxes; a goal without one shows just its picture.
        if (i < m_targetText.Count()) m_targetText[i]->SetText(goals[i].num);
    }
    // The gap narrows as goals are added: 45 for one, 15 for three, 0 for four.
    m_targetBox[0]->Parent()->GetComponent<Layout>()->spacing = {60 - 15 * count, 0};
    // The first goal alone decides, and an empty list leaves the level an ordinary one.
    if (count > 0 && goals[0].type == Code(Goal::Coin)) ShowCoinLevel();
}

void StartLayer::ShowCoinLevel() {
    m_isCoinLevel = true;
    bg->Find("targets")->SetActive(false);
    bg->Find("tools")->SetActive(false);
    bg->Find("coinLevel")->SetActive(true);
    bg->Child(0)->GetComponent<Image>()->SetSprite(coinBgSpr);
}

void StartLayer::InitWinStreak() {
    if (m_isCoinLevel || Global().curLevel < GameConfig::OpenWinLevel) return;
    bg->Find("ToviraGift")->SetActive(true);
    if (Global().curLevel == GameConfig::OpenWinLevel && IsFirstTime("guide_lv_32"))
        After(kTipDelay, &StartLayer::GuideTipWinStreak);
}

void StartLayer::InitTool() {
    // Marks the boosters as not yet booked while the player is choosing; EnterLevel sets it once
    // they are.
    Global().boostsPaid = false;
    if (Global().curLevel == BoosterSlot::kUnlockLevel && IsFirstTime("guide_lv_7")) {
        // The gift is added before the slots are initialised below, so it is already in stock by
        // then.
        for (const RewardType type : {RewardType::Rocket, RewardType::TNT, RewardType::Lightball})
            SaveManager::AddTool(type, kGiftedBoosters, true);
        After(kTipDelay, &StartLayer::GuideTip);
    }
    for (int i = 0; i < toolBgs.Count(); ++i) {
        toolBgs[i]->Init(i);
        toolBgs[i]->GetComponent<Button>()->OnClick(this, [this, i] { OnToolClick(i); });
        // A pack that brings coins may have made boosters unlimited too.
        Listen(toolBgs[i].Get(), Event::ChangeCoin, &BoosterSlot::FollowUnlimited);
    }
    Listen(this, Event::BuyToolAction, &StartLayer::BuyToolAction);
}

void StartLayer::OnToolClick(int index) {
    // A tap on a booster also ends an open tip, and HideActin then takes the row back from above
    // the overlay.
    if (gradeTip) {
        gradeTip->Destroy();
        HideActin();
    }
    Log::Info("OnToolClick {}", index);
    AudioManger::PlayButtonSound();
    // A booster in stock is switched on or off; otherwise the offer to buy it opens, and
    // BuyToolAction selects the slot when the purchase is announced.
    if (toolBgs[index]->IsInStock()) return toolBgs[index]->Toggle();
    const Ref<BoosterLayer> offer = OpenOver<BoosterLayer>("UI/layer/BoosterLayer", Parent());
    offer->InitTool(index);
    offer->ShowCoin();
}

void StartLayer::BuyToolAction(int index) {
    // The event may name a booster that has no slot here.
    if (index >= toolBgs.Count()) return;
    toolBgs[index]->Select();
    AudioManger::PlaySound("props_select");
}

void StartLayer::OnPlayEvent() {
    AudioManger::PlayButtonSound();
    if (HasLife()) return EnterLevel();
    // Without a life, the stored day of the year decides: if it is today's, for example 32 on 1
    // February, the ordinary lives popup opens, otherwise the free lives.
    if (SaveManager::GetSingleData().free_reward_lives == DateTime::Now().DayOfYear()) return ShowMoreLives();
    Instantiate("UI/NewView/FreeLivesReward", Global().UIRoot);
}

void StartLayer::OnVideoEvent() {
    AudioManger::PlayButtonSound();
    if (!HasLife()) return ShowMoreLives();
    // InitButtons has cleared the button's own click handlers, so the video has to be started from
    // here.
    videoBtn->GetComponent<VideoButton>()->OnClickEvent();
}

void StartLayer::VideoSuccess() {
    // Boosters the player chose are still spent as usual; the free ones are flagged in addition.
    EnterLevel();
    Global().freeBoosts = true;
    UserEventSdk::Event("video_bringBoosts", "level", Global().curLevel);
}

void StartLayer::EnterLevel() {
    // A second tap, or a video that finishes after play was pressed, must not use another life or
    // book the boosters twice.
    if (std::exchange(m_isLeaving, true)) return;
    LoadingLayer::Create(Parent())->EnterGame();
    LifeManager::UseLife(1);
    // The chosen boosters are spent with the life that takes them into the level, in one booking; a level whose
    // lesson places none takes none, and they stay in stock.
    const bool isPlaced = AlgorithmGuide::PlacesPreLevelBoosters(Global().curLevel);
    for (int i = 0; i < kTakenBoosters.Count(); ++i) {
        // With a Rocket chosen, a level that places boosters takes one from stock and leaves the
        // flag set; any other level clears the flag and leaves the stock alone.
        if (!Global().bringBoosts[i]) continue;
        if (isPlaced) {
            SaveManager::UseTool(kTakenBoosters[i], 1);
        } else {
            Global().bringBoosts[i] = false;
        }
    }
    Global().boostsPaid = true;
    Global().doubleReward = SaveManager::GetWalletData().tool_double_reward.isUnlimit;
}

void StartLayer::ShowMoreLives() {
    OpenOver("UI/layer/MoreLives", Parent());
}

// The tip can end through its own callback or through OnToolClick. Both call HideActin, since the
// row raised here would otherwise stay above whatever opens later.
void StartLayer::GuideTip() {
    const Ref<Object> row = toolBgs[0]->Parent();
    gradeTip = GuideCtrl::Create(this);
    gradeTip->SetTxt("You can select these power-ups to start the level with them!", Bind(&StartLayer::HideActin));
    gradeTip->Show(true, WorldToLocal(row->WorldPosition()) - Vec2(0, 260));
    gradeTip->ShowTapHint(true);
    // Above the overlay's darkness, where it can be tapped.
    row->SetSortingOrder(kGuideRowOrder);
}

void StartLayer::HideActin() {
    toolBgs[0]->Parent()->ClearSortingOrder();
}

void StartLayer::GuideTipWinStreak() {
    const Ref<Object> gift = bg->Find("ToviraGift");
    const Vec2 place = WorldToLocal(gift->WorldPosition());
    gradeTip = GuideCtrl::Create(this);
    gradeTip->ShowNoFrame(Bind(&StartLayer::ShowTovriaGift));
    // The gift sits inside the scaled popup, so its size and the margin of 16 are scaled too: a
    // side of 100 at scale 0.5 gives 58.
    gradeTip->AddCeilRectAndClick(place, (gift->Size() + 16.f) * scale);
    gradeTip->SetJiantouLocal(place - Vec2(0, 140));
}

void StartLayer::ShowTovriaGift() {
    AudioManger::PlayButtonSound();
    OpenOver("UI/tovriagift/ToviraGiftLayer");
}

}  // namespace vireo
