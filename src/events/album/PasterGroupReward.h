#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Input.h"
#include "events/album/PasterCover.h"

namespace vireo {

/// Pays the prize of a completed group, celebrates it, and closes on a tap.
class PasterGroupReward : public Component, public ClickHandler {
    COMPONENT(PasterGroupReward, Component, barImage, barBg, titleObj, itemObj, gouObj, rewardText, rewardRoot, tapObj)

public:
    /// Shows the prize of a group, which the pack that completed it has paid.
    void InitUi(int groupIndex, Action onClosed);
    void OnPointerClick(const PointerEvent&) override;

private:
    void Start() override;
    void InitReward(const List<RewardStep>& rewards);
    Routine Celebrate();
    void SparkleOnPrize();

    Ref<Image> barImage;
    Ref<Object> barBg;
    Ref<Object> titleObj;
    Ref<PasterCover> itemObj;
    Ref<Object> gouObj;
    Ref<Object> rewardText;
    Ref<Object> rewardRoot;
    Ref<Object> tapObj;
    bool canTouch = false;
    Action callback;
};

}  // namespace vireo
