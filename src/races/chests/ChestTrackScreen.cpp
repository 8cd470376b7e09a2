/*
 * Draws and pays a track of chests from the counters kept in the save. `Start` wires the buttons
 * and calls `InitData`, which picks one of the states from the save: collecting, ready or ended. A
 * tap on the start button then joins the event, claims the next chest or opens the level's start
 * layer. A claim is written to the save first and hides the screen, and the popup's callback hands
 * over to the subclass through `OnChestPaid`.
 */
#include "races/chests/ChestTrackScreen.h"

#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "core/popup/UIManager.h"
#include "engine/io/Resources.h"
#include "events/chest/ChestPopup.h"
#include "races/PrizePreview.h"
#include "races/chests/ChestTrack.h"

namespace vireo {
namespace {

constexpr int kGiftSeconds = 1800;
/// Of the bar.
constexpr float kSharePerChest = 0.333f;

bool IsStarted() {
    return SaveManager::GetGameProgress().carnie_open;
}

}  // namespace

DEFINE_COMPONENT(ChestTrackScreen)

void ChestTrackScreen::Start() {
    // The period can end while the screen shows it.
    m_timer->Run(GetTheme().secondsLeft, [this] {
        // With chests still unclaimed the end of the period changes nothing here, so a reached one
        // can still be claimed.
        if (ChestTrack::IsOver()) ShowEnded();
    });
    m_closeBtn->OnClick(this, &ChestTrackScreen::OnCloseEvent);
    m_startBtn->OnClick(this, &ChestTrackScreen::OnStartEvent);
    for (int i = 0; i < m_rewardBoxs.Count(); ++i) m_rewardBoxs[i]->OnClick(this, [this, i] { OnBoxClick(i + 1); });
    InitData();
}

// Steps collected before the event is started open nothing yet: with 7 collected and none claimed
// one chest is waiting, but this stays false until `carnie_open` is set.
bool ChestTrackScreen::IsChestReady() {
    return IsStarted() && ChestTrack::CountWaiting() > 0;
}

void ChestTrackScreen::InitData() {
    using namespace ChestTrack;
    carnieConfig = Resources::LoadTable<BookConfigs>(GetTheme().table);
    Log::Info("progresslv {}", Collected());
    // Each chest takes a third of the bar, whatever its price. With 10 collected the next chest is
    // index 1 and half of the way from 5 to 15 is done, so the fill is (1 + 0.5) * 0.333, about
    // 0.5.
    m_progressBar->SetFill((static_cast<float>(NextChest()) + StepShare()) * kSharePerChest);
    if (IsOver()) return ShowEnded();

    for (int i = 0; i < Claimed(); ++i) m_rewardBoxs[i]->SetActive(false);
    if (IsChestReady()) {
        detailText->SetText("Amazing! You can claim the reward now!");
        return ShowButton(Look::Ready);
    }
    // With 12 collected, 15 - 12 leaves 3. The floor of 0 matters when 30 or more are collected
    // before the event is started, since the ready branch is not taken then.
    const int missing = std::max(0, claimLv[NextChest()] - Collected());
    detailText->SetText("Pass levels to collect <color=#F4F606FF>{}</color> more {} for the next reward!", missing,
                        missing == 1 ? GetTheme().item : GetTheme().items);
    // Until the event is started the button keeps its own look and its gift tag, which
    // `ShowButton` would hide.
    if (IsStarted()) ShowButton(Look::Collecting);
}

void ChestTrackScreen::ShowButton(Look look) {
    const Array<const char*, 3> labels{"Play", "Claim", GetTheme().doneLabel};
    // The labels and `btnSprites` must both stay in the order of `Look`.
    const int index = static_cast<int>(look);
    m_startBtn->GetComponent<Image>()->SetSprite(btnSprites[index]);
    m_startBtn->Find<Text>("Text")->SetText(labels[index]);
    m_startBtn->Find("giftTag")->SetActive(false);
}

/// Every chest claimed: they stand open, and grey with the bar, until the period ends and after.
void ChestTrackScreen::ShowEnded() {
    const Theme theme = GetTheme();
    ShowButton(Look::Ended);
    detailText->SetText(theme.secondsLeft() > 0 ? theme.doneText : theme.endText);
    candyObj->grey = m_progressBar->grey = true;
    for (const Ref<Button>& chest : m_rewardBoxs) {
        chest->SetInteractable(false);
        const Ref<Image> picture = chest->GetComponent<Image>();
        // A picture that has no "_open" sprite stays as it is. That also covers a second call,
        // from the timer, on chests that already stand open.
        if (const Sprite open = Sprite::Find(picture->sprite.Name() + "_open")) picture->SetSprite(open);
    }
}

// The ended state is tested first, because `carnie_open` can still be set when all chests are
// claimed.
void ChestTrackScreen::OnStartEvent() {
    if (ChestTrack::IsOver()) return OnEndedTap();
    if (!IsStarted()) return Join();
    AudioManger::PlayButtonSound();
    IsChestReady() ? Claim(false) : OpenStartLayer();
}

void ChestTrackScreen::Join() {
    SaveManager::GetGameProgress().carnie_open = true;
    LifeManager::SetUnlimit(kGiftSeconds);
    Trigger(Event::OnGetReward, RewardConfig{.list = carnieConfig.list[0].list});
    OnCloseEvent();
}

void ChestTrackScreen::OpenStartLayer() {
    Destroy();
    UIManager::OpenOnce("UI/layer/StartLayer", Global().UIRoot)->GetOrAddComponent<UIInterface>();
}

/// The chest is booked before its popup opens, which only shows it: a kill meanwhile neither loses nor repeats it.
void ChestTrackScreen::Claim(bool isDouble) {
    // The flag is only raised when a chest is ready, so a refused claim does not block a later
    // one. It stays up until `ClaimCallBack`, which keeps a second tap from paying the next chest
    // meanwhile.
    if (!IsChestReady() || std::exchange(m_isClaiming, true)) return;
    const int step = ChestTrack::Claimed() + 1;
    // Doubling changes the row in place, so it has to come before both the save and the popup read
    // it.
    if (isDouble) carnieConfig.DoubleReward(step);
    SaveManager::GetGameProgress().carnie_reward_index = step;
    SaveManager::SaveRewardData(carnieConfig.list[step].list, GetTheme().reason);
    ChestPopup::Open(carnieConfig.list[step], [self = Ref<ChestTrackScreen>(this)](bool) {
        if (self) self->ClaimCallBack();
    });
    // The screen lives on unseen to receive the callback; `OnChestPaid` must then destroy it or
    // restore its scale.
    SetScale(0);
}

// The flag is cleared first, as a subclass may keep the screen for another chest. The event goes
// out before `OnChestPaid`, which may destroy the screen.
void ChestTrackScreen::ClaimCallBack() {
    m_isClaiming = false;
    Trigger(Event::GetCarnieLv);
    OnChestPaid();
}

void ChestTrackScreen::OnBoxClick(int step) {
    GetComponent<PrizePreview>()->ToggleBox(m_rewardBoxs[step - 1], carnieConfig.list[step].list,
                                            PrizePreview::Width::Narrow, 140);
}

}  // namespace vireo
