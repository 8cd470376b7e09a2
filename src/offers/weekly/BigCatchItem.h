#pragma once

#include "core/widgets/Progress.h"

namespace vireo {

/// One milestone's row in the big catch.
class BigCatchItem : public Component {
    COMPONENT(BigCatchItem, Component, bgImage, coinText, levelText, detailText, barCtrl, claimObj, lockObj, gouObj,
              claimSprite)

public:
    /// `lv` is the milestone and `curLv` the wins so far.
    void Init(int lv, int coin, int curLv);
    void SetUnLock(bool isAni);
    /// Shows it claimed, at the end of the list.
    void SetHasReward();
    int GetIndex() const { return index; }

private:
    void Start() override;
    void OnClickEvent();
    void ShowTip(std::string text);
    /// Shows the claim, which has been paid.
    Routine GetReward();

    Ref<Image> bgImage;
    Ref<Text> coinText;
    Ref<Text> levelText;
    Ref<Text> detailText;
    Ref<LoadBarCtrl> barCtrl;
    Ref<Object> claimObj;
    Ref<Object> lockObj;
    Ref<Object> gouObj;
    Sprite claimSprite;

    int index = 0;  ///< the milestone
    int coinNum = 0;
    bool isLocked = true;
    bool isClaim = false;    ///< reached
    bool hasReward = false;  ///< claimed
};

}  // namespace vireo
