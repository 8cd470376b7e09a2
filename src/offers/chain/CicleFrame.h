#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Button.h"

namespace vireo {

/// One step of the circle pack on screen. When its claim has played it fires `Event::UnlockNextStep`.
class CicleFrame : public Component {
    COMPONENT(CicleFrame, Component, freeBtn, payBtn, closeBtn, rewardRoot, lockObj, gouObj, btnBgObj, bgSprites,
              btnBgSprites, paySprites)

public:
    void SetData(int index, const BookStep& step);
    void SetUnlock(bool flag, bool ani);
    /// Shows it claimed.
    void SetClaim();
    int Index() const { return m_curIndex; }

private:
    void Start() override;
    void InitBox();
    void ShowBox();
    /// False when the step is locked or already being claimed.
    bool BeginClaim();
    void OnFreeClick();
    void OnPayClick();
    Routine PlayAction();
    /// The rewards rise from the chest and from their icons.
    Routine GetReward();
    /// The first so many rewards lie in a chest; the others have icons of their own.
    int CountInChest() const;

    Ref<Button> freeBtn;
    Ref<Button> payBtn;
    Ref<Button> closeBtn;  ///< the popup's, which cannot be left during a claim
    Ref<Button> rewardRoot;
    Ref<Object> lockObj;
    Ref<Object> gouObj;
    Ref<Object> btnBgObj;
    List<Sprite> bgSprites;
    List<Sprite> btnBgSprites;
    List<Sprite> paySprites;  ///< by the step's `needs`

    BookStep m_step;
    int m_curIndex = 0;
    bool isUnLock = false;
    bool isTouch = false;
    Ref<Object> kuangObj;  ///< the bubble with the chest's contents
};

}  // namespace vireo
