/*
 * Stages the celebration of a completed group. InitUi fills in the cover and the prizes, Start
 * sets off the timed sequence in Celebrate, and a tap counts only once that has ended. The tap
 * shrinks the prize away, after which the object is destroyed and the caller's callback runs.
 */
#include "events/album/PasterGroupReward.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "events/album/PasterManager.h"

namespace vireo {
namespace {

constexpr Vec2 kBarEnd{92, 0};

Ref<RewardItem> AddPrize(const RewardStep& step, const Ref<Object>& parent, float scale) {
    const Ref<RewardItem> item = Instantiate<RewardItem>("Reward/rewardItem", parent);
    item->InitStep(step);
    item->SetScale(scale);
    return item;
}

}  // namespace

DEFINE_COMPONENT(PasterGroupReward)

void PasterGroupReward::InitUi(int groupIndex, Action onClosed) {
    callback = std::move(onClosed);
    itemObj->Show(groupIndex);
    InitReward(PasterManager::GetGroupData(groupIndex).reward);
}

void PasterGroupReward::InitReward(const List<RewardStep>& rewards) {
    for (const RewardStep& step : rewards) {
        // Each prize is made twice: a larger copy for the finale, and a small one at the end of
        // the progress bar.
        AddPrize(step, rewardRoot, 0.9f);
        AddPrize(step, barBg, 0.5f)->SetLocalPosition(kBarEnd);
    }
}

void PasterGroupReward::Start() {
    titleObj->Parent()->SetScale(Screen::NarrowFactor());
    StartRoutine(Celebrate());
}

Routine PasterGroupReward::Celebrate() {
    co_await Wait(0.1f);
    Utils::PopScale4(titleObj, 0, 1, 0.4f);
    co_await Wait(0.4f);
    Utils::PopScale4(itemObj, 0, 1, 0.4f);
    co_await Wait(0.6f);
    AudioManger::PlaySound("book2");
    Tween(barImage).FillTo(1, 0.5f).Eased(Ease::InSine);
    // Slightly longer than the fill of 0.5 seconds, so the bar is seen full before it shrinks.
    co_await Wait(0.6f);
    // The small prize is a child of the bar and shrinks with it.
    Tween(barBg).Scale(0, 0.15f);
    co_await Wait(0.15f);
    Utils::PopScale4(gouObj, 0, 1, 0.3f);
    co_await Wait(0.3f);
    Utils::PopScale(rewardText, 0, 1);
    co_await Wait(0.2f);

    SparkleOnPrize();
    AudioManger::PlaySound("vireo3");
    Utils::PopScale(rewardRoot, 0, 1);
    Utils::PopScale(tapObj, 0.6f, 1);
    co_await Wait(0.6f);
    canTouch = true;
}

void PasterGroupReward::SparkleOnPrize() {
    Instantiate("Lizi/last", this)->SetWorldPosition(rewardRoot->WorldPosition());
}

void PasterGroupReward::OnPointerClick(const PointerEvent&) {
    // Clearing the flag with the first tap makes later ones do nothing during the closing tween,
    // so the callback runs once.
    if (!std::exchange(canTouch, false)) return;
    SparkleOnPrize();
    Tween(this).On(rewardRoot).Scale(0, 0.2f).OnComplete([this] {
        Destroy();
        if (callback) callback();
    });
}

}  // namespace vireo
