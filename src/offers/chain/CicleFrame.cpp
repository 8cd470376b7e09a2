/*
 * Shows one step of the chain and plays its claim. `SetData` fills the frame, `SetUnlock` opens
 * it, and a press on the free or the pay button goes through `BeginClaim` before anything is
 * granted. Both ways end in `PlayAction`, which grants the step, lets the rewards rise and then
 * tells the popup to go on. The close button is shared with the popup: it is disabled here and
 * enabled again there.
 */
#include "offers/chain/CicleFrame.h"

#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "core/reward/RewardItem.h"
#include "map/shop/PurchaseComplete.h"
#include "offers/chain/CicleChain.h"
#include "offers/shared/OfferEffects.h"

namespace vireo {
namespace {

constexpr int kFewestInChest = 4;
constexpr int kIconsBesideChest = 2;
/// In world units.
constexpr Vec2 kAboveSource{0, 0.8f};

/// Where reward `index` of a chest's `count` appears.
Vec2 GetPos(int count, int index) {
    // Up to three rewards stand in one centred row: three of them get x -80, 0 and 80. Four make
    // two rows of two, at x -50 and 50 and at heights 20 and 100.
    if (count <= 3) return Vec2(80 * index - 40 * (count - 1), 40);
    if (count > 5) return {};
    return index < 2 ? Vec2(100 * index - 50, 20) : Vec2(100 * index - 250, 100);
}

}  // namespace

DEFINE_COMPONENT(CicleFrame)

void CicleFrame::Start() {
    freeBtn->OnClick(this, &CicleFrame::OnFreeClick);
    payBtn->OnClick(this, &CicleFrame::OnPayClick);
}

int CicleFrame::CountInChest() const {
    const int count = m_step.list.Count();
    if (count < kFewestInChest) return 0;
    // Four rewards all go into the chest. With more, the last two stay outside: 5 gives 3 in the
    // chest, and 6 gives 4.
    return count == kFewestInChest ? count : count - kIconsBesideChest;
}

void CicleFrame::SetData(int index, const BookStep& step) {
    m_curIndex = index;
    m_step = step;
    GetComponent<Image>()->SetSprite(bgSprites[index % bgSprites.Count()]);
    btnBgObj->GetComponent<Image>()->SetSprite(btnBgSprites[index % btnBgSprites.Count()]);
    // The chest must be created before the icons, because `GetReward` looks for it as the first
    // child.
    if (CountInChest() > 0) InitBox();
    for (int i = CountInChest(); i < step.list.Count(); ++i)
        RewardIcon::Create(step.list[i], rewardRoot)->SetScale(step.list[i].num <= 0 ? 1.15f : 1.05f);
    if (step.needs <= 0) return;
    freeBtn->SetActive(false);
    payBtn->SetActive(true);
    // A step that needs 1 takes the first sprite, so the list must hold as many sprites as the
    // highest `needs`.
    payBtn->GetComponent<Image>()->SetSprite(paySprites[step.needs - 1]);
}

void CicleFrame::InitBox() {
    const auto chest = Instantiate<RewardIcon>("UI/vireopass/rewardbox", rewardRoot);
    chest->InitBox(m_step.boxKind);
    chest->SetScale(1.05f);
    rewardRoot->OnClick(this, &CicleFrame::ShowBox);
}

void CicleFrame::ShowBox() {
    // A press while the bubble is up closes it.
    if (kuangObj) return kuangObj->Destroy();
    AudioManger::PlayButtonSound();
    const auto bubble = Instantiate<ShowBoxes>("UI/vireopass/showBoxes", this);
    kuangObj = bubble;
    bubble->SetReward(List<RewardStep>(m_step.list.begin(), m_step.list.begin() + CountInChest()));
    // True only for a step of exactly four rewards. Otherwise two icons stand beside the chest,
    // and the bubble shifts left to stay with it.
    const bool chestAlone = CountInChest() == m_step.list.Count();
    bubble->LeftDown(chestAlone ? 0 : -100);
    bubble->SetLocalPosition(rewardRoot->LocalPosition() + Vec2(chestAlone ? 0 : -50, 100));
    Utils::PopScale(bubble, 0, 1);
}

void CicleFrame::SetUnlock(bool flag, bool ani) {
    isUnLock = flag;
    // The lock is drawn only with the free button. A paid step still keeps `isUnLock`, which
    // `BeginClaim` checks for both buttons.
    if (!freeBtn->IsActiveSelf()) return;
    lockObj->SetActive(!flag);
    if (ani) ShowUnlocking(lockObj, this);
}

void CicleFrame::SetClaim() {
    gouObj->SetScale(1);
    freeBtn->SetActive(false);
    btnBgObj->SetActive(false);
    payBtn->SetActive(false);
}

bool CicleFrame::BeginClaim() {
    AudioManger::PlayButtonSound();
    if (!isUnLock) Utils::ShowGuideTip2("Claim the previous offer to unlock!");
    // A locked press leaves `isTouch` alone, so the frame can still be claimed later. Once set it
    // is never cleared, which limits a frame to one claim.
    if (!isUnLock || std::exchange(isTouch, true)) return false;
    closeBtn->SetInteractable(false);
    return true;
}

void CicleFrame::OnFreeClick() {
    if (BeginClaim()) StartRoutine(PlayAction());
}

void CicleFrame::OnPayClick() {
    if (!BeginClaim()) return;
    // Recorded before the result opens. If the frame is gone when the result is left, the step is
    // still owed and `CicleChain::PayOwedStep` can grant it.
    CicleChain::BuyStep(m_curIndex);
    PurchaseComplete::Open()->SetDoneAction([self = Ref<CicleFrame>(this)] {
        if (!self) return;
        Tween(self->payBtn).Scale(0, 0.2f);
        self->StartRoutine(self->PlayAction());
    });
}

Routine CicleFrame::PlayAction() {
    // Granted in the frame of the claim; the rest only shows it.
    CicleChain::GrantStep(m_curIndex);
    Tween(freeBtn).Scale(0, 0.2f);
    Tween(btnBgObj).Scale(0, 0.2f);
    co_await Wait(0.1f);

    Tween(gouObj).Scale(1, 0.2f);
    ShowBurstAt("UI/book/RewardIn_2", gouObj);
    StartRoutine(GetReward());
    // Grows with the rewards, since `GetReward` starts one every 0.1 seconds: six rewards wait 1.4
    // seconds.
    co_await Wait(0.8f + 0.1f * static_cast<float>(m_step.list.Count()));

    Trigger(Event::UnlockNextStep, m_curIndex);
    // The last group's frames stay on screen as claimed; earlier ones shrink and are destroyed.
    if (m_curIndex >= CicleChain::kLastGroup) co_return;
    Tween(this).Wait(0.2f).Scale(0, 0.3f).Then().Size({0, 0}, 0.2f).ThenDestroy();
}

Routine CicleFrame::GetReward() {
    const int inChest = CountInChest();
    const int firstIcon = inChest > 0 ? 1 : 0;
    for (int i = 0; i < m_step.list.Count(); ++i) {
        // Rewards in the chest all rise from child 0. With six rewards, four are in the chest, and
        // rewards 4 and 5 rise from children 1 and 2.
        const Ref<Object> source = rewardRoot->Child(i < inChest ? 0 : firstIcon + i - inChest);
        const Vec2 offset = i < inChest ? GetPos(inChest, i) : Vec2();
        RisingReward{m_step.list[i], source->WorldPosition() + kAboveSource, offset, 0.8f}.Play();
        co_await Wait(0.1f);
    }
}

}  // namespace vireo
