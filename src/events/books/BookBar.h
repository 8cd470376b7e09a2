#pragma once

#include "core/reward/RewardItem.h"
#include "core/widgets/CountdownLabel.h"
#include "engine/anim/Tween.h"

namespace vireo {

/// The collection's bar with its reward and countdown, on the map and in both popups: the kit's `<BookMeter>`.
class BookBar : public Component {
    COMPONENT(BookBar, Component, m_loadBar, m_loadText, m_rewardPos, m_timer)

public:
    static constexpr float kRewardScale = 0.65f;

    Ref<CountdownLabel> m_timer;
    /// Where the reward stands.
    Ref<Object> m_rewardPos;
    /// Empty once all stages are paid. A payment borrows it.
    Ref<RewardItem> m_rewardItem;

    /// The saved stage and points, less those that have yet to fly in, or "Completed!".
    void ShowSaved(const List<BookStep>& stages);
    void ShowPoints(int points, int needs);
    void RollPoints(int from, int to, int needs);
    /// Replaces `m_rewardItem` with the stage's first reward, or its chest.
    void ShowReward(const BookStep& stage);
    void RemoveReward();

private:
    Ref<Image> m_loadBar;
    Ref<Text> m_loadText;
    Tween m_rolling;
};

}  // namespace vireo
