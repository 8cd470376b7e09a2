#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vireo {

/// One of the three boxes that bingo lines fill.
class BingoBox : public Component {
    COMPONENT(BingoBox, Component, rewardBox, claimBtn, liziObj, bingoText, boxCloseSpr, boxOpenSpr)

public:
    enum class State { Empty, Filled, Claimed };

    void Show(State state);
    /// Opens, and the prize pops up.
    void ShowClaim(const RewardStep& prize);

    Ref<Button> rewardBox;
    Ref<Button> claimBtn;

private:
    Ref<Object> liziObj;
    Ref<Object> bingoText;
    Sprite boxCloseSpr, boxOpenSpr;
};

}  // namespace vireo
