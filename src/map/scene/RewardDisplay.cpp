// How the map shows a reward that has been granted elsewhere. Only a notice's lives and card packs are given here.

#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "core/popup/UIManager.h"
#include "core/reward/RewardCtrl.h"
#include "core/reward/RewardItem.h"
#include "core/reward/Unshown.h"
#include "engine/base/Strings.h"
#include "map/MainControl.h"
#include "map/scene/OwedPacks.h"
#include "map/scene/TopBarFlights.h"

namespace vireo {
namespace {

constexpr int kFlyingCoins = 10;
/// Every third coin or item lands with a burst.
constexpr int kBurstEvery = 3;
constexpr float kItemGap = 0.1f;

void FloatCoinCount(int num) {
    const Ref<Text> label = Instantiate<Text>("game_prefabs/coinText", Global().UIRoot);
    label->SetText("+" + FormatCount(num));
    label->SetLocalPosition({0, -120});
    label->SetAlpha(0);
    label->SetScale(0.5f);
    Tween rise(label);
    rise.Scale(1, 0.4f).Fade(1, 0.5f).Fade(0, 0.5f).Delay(1).MoveY(40, 1.5f).ThenDestroy();
    // The whole sum is released once, by the label's tween and not by the single coins. Whoever
    // granted the coins must have held them, as nothing here does.
    rise.OnComplete([num] { Unshown::Release(HeldKind::Coins, num); });
}

}  // namespace

void MainControl::OnGetReward(const RewardConfig& reward) {
    StartRoutine(OnGetRewardEnumertor(reward));
}

// The reward is taken by value because the routine outlives the call that starts it, and with it
// the caller's reference.
Routine MainControl::OnGetRewardEnumertor(RewardConfig reward) {
    if (reward.lives > 0) {
        // Given now; the bar shows them when their heart lands.
        const int before = SaveManager::GetWalletData().energy;
        LifeManager::GiveLives(reward.lives);
        // The gain is measured around the call, so what is held is what the wallet really gained:
        // going from 3 to 5 holds 2, whatever number the reward names.
        Unshown::Hold(HeldKind::Lives, SaveManager::GetWalletData().energy - before, this);
    }
    List<int> packs;
    for (const RewardStep& step : reward.list) {
        if (IsCardPack(step.type)) packs.push_back(CardPackLevel(step.type));
    }
    // Recorded before the first wait, so the packs are already owed if the map is left during the
    // animations below.
    OweCardPacks(packs);
    m_touchPanel->SetActive(true);
    if (reward.coin > 0) {
        StartRoutine(FlyCoin(reward.coin));
        co_await Wait(1.5f);
    }
    if (!reward.list.empty()) co_await ShowRewardList(reward.list);
    // Appended, not assigned, since packs of an earlier reward may still be waiting here. They
    // join after the reward list has been shown, just before the popups can open.
    cardPackList.insert(cardPackList.end(), packs.begin(), packs.end());
    if (reward.lives > 0) {
        FlyHeart(reward.lives, Global().lifePos);
        co_await Wait(0.7f);
    }
    if (reward.unlimitLife > 0) {
        FlyUnlimitLives(reward.unlimitLife);
        co_await Wait(0.7f);
    }
    // This branch leaves the touch panel up and ends the routine; CardPackCallBack takes the panel
    // down and shows the next popup after the last pack.
    if (!cardPackList.empty()) {
        co_await Wait(0.3f);
        CardPackCallBack();
        co_return;
    }
    // While popups wait, one that the player opened would be hidden behind them: its button would seem dead, and each
    // further tap would queue another copy of the same offer.
    const bool popupsWait = UIManager::GetListCount() > 0;
    m_touchPanel->SetActive(popupsWait);
    co_await Wait(0.8f);
    // Without waiting popups the panel came down before the pause, and it is not touched again
    // here, as something else may have raised it since.
    if (popupsWait) m_touchPanel->SetActive(false);
    UIManager::ShowNextUI();
}

Routine MainControl::ShowRewardList(List<RewardStep> rewards) {
    const int count = rewards.Count();
    const Ref<RewardSlots> slots = Instantiate<RewardSlots>("Reward/rewardPos", Global().UIRoot);
    slots->Arrange(count);
    for (int i = 0; i < count; ++i) {
        const RewardStep step = rewards[i];
        if (step.type == RewardType::limitLife) {
            // A step carries its unlimited time as a negative number: -30 flies as 30 minutes.
            FlyUnlimitLives(-step.num);
        } else if (step.type == RewardType::Coin) {
            StartRoutine(FlyCoin(step.num));
            co_await Wait(0.5f);
        } else {
            JumpOntoStartButton(step, slots->Child(i)->LocalPosition(), i, count);
        }
    }
    // The slots only lend their positions, which the items have taken by now, so they can go
    // before the items jump.
    slots->Destroy();
    // The next flight does not wait for the landings. With three items this lasts 0.6 seconds,
    // while the last one sets off after 0.7 and lands at 1.3.
    co_await Wait(0.2f * static_cast<float>(count));
}

void MainControl::JumpOntoStartButton(const RewardStep& step, Vec2 position, int index, int count) {
    const Ref<RewardItem> item = Instantiate<RewardItem>("Reward/rewardItem", Global().UIRoot);
    item->SetLocalPosition(position);
    item->InitStep(step);
    Utils::PopScale(item, kItemGap * static_cast<float>(index), 0.6f);

    const Vec2 target = Global().startBtnPos;
    Tween jump(item);
    // The items pop up one after another, and the first jumps only once the last has appeared:
    // three of them appear at 0, 0.1 and 0.2 seconds and jump at 0.5, 0.6 and 0.7. The tween is
    // owned by this object because its callback uses it.
    jump.OwnedBy(this).Wait(kItemGap * static_cast<float>(index + count) + 0.2f);
    jump.JumpWorld(target, 2, 0.6f).ThenDestroy().OnComplete([this, index, target] {
        if (index % kBurstEvery == 0) Instantiate("UI/book/RewardIn", Global().UIRoot)->SetWorldPosition(target);
        if (index == 0) ButtonAction();
        AudioManger::PlaySound("vireo2");
    });
}

/// Opens the next pack that is still owed; after the last, the map goes on.
void MainControl::CardPackCallBack() {
    // A level leaves the list before its popup opens, because the popup calls this method again
    // when it is done. Levels for which no pack is owed any more are passed over, so the chain
    // still reaches the end, where the touch panel comes down.
    while (!cardPackList.empty()) {
        const int level = cardPackList.front();
        cardPackList.RemoveAt(0);
        if (OpenOwedCardPack(level, Bind(&MainControl::CardPackCallBack))) return;
    }
    m_touchPanel->SetActive(false);
    UIManager::ShowNextUI();
}

// Ten coins fly whatever the sum, setting off over half a second. A sum of 0 gets no label, and so
// nothing is released.
Routine MainControl::FlyCoin(int num) {
    AudioManger::PlaySound("coin_appear");
    if (num > 0) FloatCoinCount(num);
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Vec2 start{Decor::Range(-40.f, 40.f), Decor::Range(-120.f, -80.f)};
        // Coins 0, 3, 6 and 9 burst.
        FlyOneCoin(Global().UIRoot, start, Global().coinPos, 0, i % kBurstEvery == 0);
        co_await Wait(0.05f);
    }
}

void MainControl::FlyLives(int lives) {
    FlyHeart(lives, Global().lifePos);
}

void MainControl::FlyUnlimitLives(int minutes) {
    FlyUnlimitedHeart(minutes, Global().lifePos);
}

}  // namespace vireo
