/*
 * Pops up a gift, waits a second and then lets one tap claim it, which records the day, grants the
 * lives and closes the screen.
 */
#include "core/Core.h"

namespace vireo {

/// "UI/NewView/FreeLivesReward": once a day, half an hour of lives for a player who has none. Any tap claims it.
class FreeLivesReward : public Component, public ClickHandler {
    COMPONENT(FreeLivesReward, Component)

    static constexpr float kFullSizeAspect = 720.f / 1280;
    static constexpr int kMinutes = 30;

    void Start() override {
        const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        // Shrinks the layout on screens narrower than 720:1280 and never enlarges it: 1080 by 2340
        // gives 0.46 / 0.5625, about 0.82.
        Find("bg00")->SetScale(std::min(aspect / kFullSizeAspect, 1.f));
        Utils::PopScale(Find("bg00/title"), 0.1f, 1);
        Utils::PopScale(Find("bg00/rewardItem"), 0.3f, 1.3f);
        Utils::PopScale(Find("bg00/claimBtn"), 0.8f, 1);
        After(1, &FreeLivesReward::SetCanClaim);
    }

    void SetCanClaim() { m_canClaim = true; }

    void OnPointerClick(const PointerEvent&) override {
        // Taps in the first second do nothing, and the claim clears the flag, so a double tap is
        // paid once.
        if (!std::exchange(m_canClaim, false)) return;
        const RewardConfig gift{.list = {{RewardType::limitLife, -kMinutes}}};
        SaveManager::GetSingleData().free_reward_lives = DateTime::Now().DayOfYear();
        SaveManager::SaveRewardData(gift.list, "free_lives");
        Trigger(Event::OnGetReward, gift);
        Destroy();
    }

    bool m_canClaim = false;
};
DEFINE_COMPONENT(FreeLivesReward)

}  // namespace vireo
