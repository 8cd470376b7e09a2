#pragma once

#include "core/popup/BaseUI.h"
#include "offers/shared/PackCard.h"

namespace vireo {

/// "UI/NewView/SecondChange": two packs that continue a nearly won level. It is left only by its three buttons.
class SecondChanceCtrl : public BaseUI {
    COMPONENT(SecondChanceCtrl, BaseUI, closeBtn, m_smallCard, m_bigCard, m_gouSp, m_targetBox)

public:
    /// Exactly one of the two runs: `onContinue` after a pack is taken, `onGiveUp` after the close button.
    void Init(Action onContinue, Action onGiveUp);
    /// For each goal in order: whether it is met.
    void AddDoneList(bool flag) { m_targetDone.push_back(flag); }

private:
    void Start() override;
    void InitTarget();
    void Offer(const Ref<PackCard>& card, const RewardConfig& pack);
    void Take(const RewardConfig& pack);
    void OnCloseEvent2();

    Ref<Button> closeBtn;
    Ref<PackCard> m_smallCard;
    Ref<PackCard> m_bigCard;
    List<Sprite> m_gouSp;
    /// Each goal's picture, whose first child is its tick.
    List<Ref<Image>> m_targetBox;

    Action callBack;
    Action closeCallBack;
    List<bool> m_targetDone;
};

}  // namespace vireo
