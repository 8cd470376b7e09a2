/*
 * Shows one milestone as a row and pays its coins when tapped. Init sets whether it is reached,
 * SetUnLock and SetHasReward then apply the buy and an earlier claim, and a tap pays only if the
 * row is reached, unlocked and unclaimed. The claim is saved first and animated by GetReward
 * afterwards.
 */
#include "offers/weekly/BigCatchItem.h"

#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "core/reward/RewardItem.h"
#include "engine/base/Strings.h"
#include "offers/PackManager.h"
#include "offers/weekly/BigCatch.h"

namespace vireo {

DEFINE_COMPONENT(BigCatchItem)

void BigCatchItem::Init(int lv, int coin, int curLv) {
    index = lv;
    coinNum = coin;
    // Reached says nothing about bought: the row can look ready while `isLocked` still bars the
    // claim.
    isClaim = curLv >= lv;
    coinText->SetText(FormatCount(coin));
    detailText->SetText("Win {}!", Counted(lv, "level", "levels"));
    if (!isClaim) {
        levelText->SetText("{}/{}", curLv, lv);
        // The casts keep the fraction: 3 wins of 5 give 0.6, where whole numbers would give 0.
        barCtrl->SetPercent(static_cast<float>(curLv) / static_cast<float>(lv));
        return;
    }
    barCtrl->Parent()->SetActive(false);
    claimObj->SetActive(true);
    bgImage->SetSprite(claimSprite);
    // The shift is relative to the present position, so Init should run once per row; another call
    // would move the text by 65 more.
    detailText->SetLocalPosition(detailText->LocalPosition() - Vec2(0, 65));
}

void BigCatchItem::SetUnLock(bool isAni) {
    lockObj->SetActive(false);
    isLocked = false;
    if (isAni) Instantiate("game_prefabs/unlockSpine", bgImage)->SetLocalPosition(lockObj->LocalPosition());
}

void BigCatchItem::SetHasReward() {
    hasReward = true;
    gouObj->SetActive(true);
    GetComponent<Button>()->SetInteractable(false);
    SetAsLastSibling();
}

void BigCatchItem::Start() {
    GetComponent<Button>()->OnClick(this, &BigCatchItem::OnClickEvent);
}

void BigCatchItem::OnClickEvent() {
    if (!isClaim) return ShowTip("Win more levels to unlock!");
    if (isLocked) return ShowTip("Buy now to claim this reward!");
    // Set before anything is paid, so that further taps during the animation do nothing.
    if (std::exchange(hasReward, true)) return;
    std::optional<List<int>>& claimed = PackManager::GetPackData().bigcatch_claim_lv_list;
    (claimed ? *claimed : claimed.emplace()).push_back(index);
    // Claim and coins are both stored before the routine starts, so closing the popup halfway
    // loses only the animation. The event follows the new list entry because the badge counts from
    // that list.
    PackManager::SaveData();
    SaveManager::SaveRewardData({{RewardType::Coin, coinNum}}, BigCatch::kSource);
    Trigger(Event::UpdateBigcatchDot);
    StartRoutine(GetReward());
}

void BigCatchItem::ShowTip(std::string text) {
    const auto tip = Instantiate<ShowTextObj>("UI/vireopass/showTextObj", this);
    tip->SetLocalPosition({80, 120});
    tip->MiddleDown();
    tip->ShowText(std::move(text));
}

Routine BigCatchItem::GetReward() {
    constexpr float kStepSeconds = 0.3f;
    gouObj->SetActive(true);
    gouObj->SetScale(2);
    Tween(gouObj).Scale(1, kStepSeconds).Eased(Ease::OutBack);
    co_await Wait(0.1f);

    const auto gain = Instantiate<RewardGet2>("UI/vireopass/rewardGet2", Global().UIRoot);
    gain->Init(RewardType::Coin, coinNum);
    gain->SetWorldPosition(coinText->Parent()->WorldPosition());
    Utils::PopScale(gain, 0, 1.3f);
    co_await Wait(kStepSeconds);

    // Kept because the row is about to shrink to nothing and has to regain this size.
    const Vec2 size = Size();
    Tween(bgImage).Scale(0, kStepSeconds).Eased(Ease::InSine);
    co_await Wait(kStepSeconds);
    const Tween closing = Tween(this).Size({0, 0}, kStepSeconds);
    co_await Wait(kStepSeconds);
    // Ends the tween before the size is restored, so that it cannot write to the row again.
    closing.Kill();
    // The row changes place while it has no size, then reappears at the end of the list.
    SetAsLastSibling();
    bgImage->SetScale(1);
    SetSize(size);
}

}  // namespace vireo
