/*
 * Runs the big chest: its kind selects the animations, and the claim sends the rewards one after
 * another to the start button. The popup finishes only after the last flight has had its full
 * time.
 */
#include "core/Core.h"
#include "events/chest/BoxReward.h"

namespace vireo {
namespace {

constexpr int kMostRewards = 5;
constexpr float kChestScale = 0.33f;
constexpr float kFlightSeconds = 0.8f;
constexpr int kRewardsPerBurst = 3;

}  // namespace

DEFINE_COMPONENT(BoxReward2)

Vec2 BoxReward2::GetPos(int index, int count) {
    if (count < 1 || count > kMostRewards) return {};
    return BoxReward::GetPos(index, count) - Vec2(0, 20);
}

void BoxReward2::SetReward(RewardAction action, const BookStep& step, Vec2 startBtnPos) {
    KeepStage(std::move(action), step, startBtnPos);
    Utils::PopScale(m_continueText, 0.2f, 1);
    // Kind 4 becomes 1 and plays "idle1" and "open1"; kind 5 becomes 2.
    m_kind = step.boxKind - kFirstKind + 1;
    m_skeleton->SetScale(kChestScale * m_scale);
    m_skeleton->Play(fmt::format("idle{}", m_kind), true);
}

Routine BoxReward2::OpenChest() {
    m_skeleton->Play(fmt::format("open{}", m_kind));
    Shrink(m_continueText);
    co_await Wait(1);
    co_await BurstOpen(-150);
}

Routine BoxReward2::Claim() {
    Tween(GetComponent<Image>()).Fade(0, kShrinkSeconds);
    ShrinkScenery();
    for (int i = 0; i < m_rewardItmes.Count(); ++i) {
        FlyToStartButton(i);
        co_await Wait(kStagger);
    }
    // Each flight holds its own reference to its slot, so emptying the list does not disturb it.
    m_rewardItmes.clear();
    co_await Wait(kFlightSeconds);
    Finish();
}

void BoxReward2::FlyToStartButton(int index) {
    const Ref<Object> slot = m_rewardItmes[index];
    const auto arrive = [slot, index] {
        if (index == 0) Trigger(Event::StartButtonAction);
        // Of five rewards, those at index 0 and 3 set off a burst. It is placed before the slot is
        // destroyed, as it takes over the slot's parent and position.
        if (index % kRewardsPerBurst == 0) {
            Instantiate("UI/book/RewardIn", slot->Parent())->SetWorldPosition(slot->WorldPosition());
        }
        slot->Destroy();
    };
    Tween(slot).MoveWorld(m_startBtnPos, kFlightSeconds).Eased(Ease::InBack, 0.9f).OnComplete(arrive);
}

}  // namespace vireo
