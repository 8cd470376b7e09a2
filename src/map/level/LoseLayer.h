#pragma once

#include "core/reward/Reward.h"
#include "map/level/StartLayer.h"

namespace vireo {

/// Books a lost level, and offers another try or the way back to the map.
class LoseLayer : public StartLayer {
    COMPONENT(LoseLayer, StartLayer, m_gouSp, lifeObj)

public:
    /// Right after creating it, once for each goal of the level that was played, in order.
    void AddDoneList(int level, bool reached);
    /// Back to the map.
    void OnCloseEvent() override;

private:
    void Start() override;
    void OnGetReward(const RewardConfig& reward);

    /// The tick on a goal that was reached.
    Sprite m_gouSp;
    Ref<Object> lifeObj;
    int m_goalsMarked = 0;
};

}  // namespace vireo
