#include "minigames/icecream/IceCreamScene.h"

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Bubbles.h"
#include "core/reward/RewardCtrl.h"
#include "core/save/OwedRecord.h"
#include "engine/io/Prefs.h"
#include "minigames/icecream/IceCreamNotices.h"
#include "minigames/shared/MergeImageConfig.h"
#include "offers/PackManager.h"

namespace vireo {
namespace {

/// 0 while the first visit's guide is due.
constexpr const char* kGuidePref = "icecreame_guide_index";
/// Set from the making of the last ice cream until its prize is claimed, so that a kill between the two loses nothing.
constexpr const char* kPrizeOwedPref = "icecream_prize_owed";

/// The grand prize that older code left owed from its claim. Its amount is one prize.
constexpr std::string_view kOwedPrize = "ice-cream grand prize", kPrize = "prize";

/// The guide's ice cream lands below the one that the start map has.
constexpr BoardCell kGuideCell{0, 0}, kGuidePartnerCell{0, 1};

}  // namespace

DEFINE_COMPONENT(IceCreamScene)

void IceCreamScene::Awake() {
    Instance() = this;
    boardInitialAnchoredY = boradRoot->AnchoredPosition().y;
}

void IceCreamScene::Start() {
    BoardScreen::Start();
    PayOwed();
    LoadMap();
    seedBtn->OnClick(this, &IceCreamScene::OnSeedEvent);
    removeListBtn->OnClick(this, &IceCreamScene::OnRemoveListEvent);
    bigRewardBox->OnClick(this, &IceCreamScene::OnShowBigReward);
    shopBtn->OnClick(this, &IceCreamScene::OnShopEvent);
    RefreshRemovedElementUI();
    InitSeedUI();
    milkText->SetText(PackManager::GetPackData().icecream_milk_count);
    // The month's popup owes the layout, now on disk, and the guide, if that is still to come.
    if (!IsGuideDue()) UIPopManager::Seen(PopLayerName::IcecreamMerge);
    WhenShown(0, Bind(&IceCreamScene::StartGuideOnce));
    WhenShown(0, Bind(&IceCreamScene::ShowOwedGrandPrize));
}

void IceCreamScene::OnDestroy() {
    BoardScreen::OnDestroy();
    CancelCloudKeyAnimation();
}

void IceCreamScene::Close() {
    // The player who leaves the board with its guide has seen it.
    if (m_isGuideOpen) EndGuide();
    BoardScreen::Close();
}

void IceCreamScene::OnShopEvent() {
    if (!IsDoomed()) OpenPopup("UI/icecream_merge/IceCreamShop");
}

void IceCreamScene::OnShowBigReward() {
    AudioManger::PlaySound("button");
    const auto bubble = ShowBoxes::Create(LoadRewardStage(kRewardTable, kGrandPrizeStage).list, bigRewardBox, true);
    bubble->SetLocalPosition({-120, 200});
    bubble->SetPoint(100);
    bubble->RightDown();
}

void IceCreamScene::AwardGrandPrize() {
    Prefs::SetInt(kPrizeOwedPref, 1);
    ShowOwedGrandPrize();
}

void IceCreamScene::PayOwed() {
    PayOwedMilk();
    // Claimed only once its mark had gone; while the mark is there, its popup pays it.
    if (Owed::Of(kOwedPrize).empty()) return;
    if (Prefs::GetInt(kPrizeOwedPref) != 0) {
        Owed::Take(kOwedPrize);
        return;
    }
    Owed::Pay(kOwedPrize, {{std::string(kPrize), [](int) {
                                SaveManager::GrantBundle({.list = LoadRewardStage(kRewardTable, kGrandPrizeStage).list},
                                                         kRewardReason);
                            }}});
}

void IceCreamScene::ShowOwedGrandPrize() {
    if (Prefs::GetInt(kPrizeOwedPref) == 0) return;
    const BookStep prize = LoadRewardStage(kRewardTable, kGrandPrizeStage);
    const auto OnClaimBack = [prize](bool) {
        Prefs::DeleteKey(kPrizeOwedPref);
        SaveManager::GrantBundle({.list = prize.list}, kRewardReason);
    };
    RewardCtrl::Open(prize, OnClaimBack)->SetTitle(RewardTitleType::Merge);
}

bool IceCreamScene::IsGuideDue() {
    return Prefs::GetInt(kGuidePref) == 0;
}

void IceCreamScene::StartGuideOnce() {
    if (!IsGuideDue()) return;
    // A board that has been played, on a device that has lost its preferences, has no room for the guide's steps;
    // nor has one whose guided ice cream a kill has left on it.
    const bool isFresh = IsOpenCell(kGuideCell) && !GetItem(kGuideCell) && GetItem(kGuidePartnerCell);
    if (isFresh) {
        m_guideStep = GuideStep::Seed;
        m_isGuideOpen = true;
    } else {
        EndGuide();
    }
    OnInfoEvent();
}

void IceCreamScene::EndGuide() {
    m_isGuideOpen = false;
    Prefs::SetInt(kGuidePref, 1);
    UIPopManager::Seen(PopLayerName::IcecreamMerge);
}

void IceCreamScene::OnInfoEvent() {
    const auto rules = RequireComponent<GuideLayerCtrl>(OpenPopup("UI/icecream_merge/MergeGuide2"));
    if (m_guideStep == GuideStep::Seed) rules->SetCallback(Bind(&IceCreamScene::GuideTip1));
}

void IceCreamScene::GuideTip1() {
    m_guide.Begin();
    m_guide.PointAt(seedBtn->Parent(), 260, "Tap here to collect items to the board!", {0, -150});
}

Routine IceCreamScene::JumpGuideElement() {
    m_guideStep = GuideStep::Landing;
    seedBtn->SetInteractable(false);
    elementRoot->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    PlayItemSpawnAnimation(CreateItem(kGuideCell, ElementData::IceCream().id), seedBtn->WorldPosition());
    AudioManger::PlaySound("merge/drag_item");
    co_await Wait(0.8f);
    elementRoot->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    seedBtn->SetInteractable(true);
    GuideTip2();
}

void IceCreamScene::GuideTip2() {
    const Ref<IceCreamItem> item = GetItem(kGuideCell), partner = GetItem(kGuidePartnerCell);
    // However the pair went while the first one landed, there is nothing left to show.
    if (!item || !partner) {
        m_guideStep = GuideStep::None;
        return m_guide.Hide();
    }
    m_guideStep = GuideStep::Drag;
    m_guide.MoveInto(m_guideRoot);
    m_guide.ShowDrag(item, partner, HandDirection::Up, "Drag to merge same items!");
    m_guide.LightCells(GridSize);
}

void IceCreamScene::HideGuide2() {
    if (m_guideStep != GuideStep::Drag) return;
    m_guideStep = GuideStep::None;
    m_guide.Hide();
}

}  // namespace vireo
