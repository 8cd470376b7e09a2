#pragma once

#include "core/popup/BaseUI.h"
#include "core/reward/Reward.h"
#include "engine/ui/Button.h"

namespace vireo {

/// The result of every pack. It grants the pack at once, and announces it when the player leaves.
/// With `preObj` set it returns to that screen; without, the map flies the pack in.
class PurchaseComplete : public BaseUI {
    COMPONENT(PurchaseComplete, BaseUI, m_continueBtn, m_closeBtn)

public:
    /// "UI/layer/PurchaseComplete" under `UIRoot`, which grants nothing: the new copy, or the one that is open already.
    static Ref<PurchaseComplete> Open();
    /// The same, after `SetReward`, in the place of `covered` (a screen hidden already, or one to hide), which it
    /// brings back when it closes (`UIManager::OpenOver`).
    static Ref<PurchaseComplete> Grant(const RewardConfig& pack, const Ref<Object>& covered = {});

    void SetReward(const RewardConfig& pack);
    /// Runs first when the popup is left.
    void SetDoneAction(Action action) { doneAction = std::move(action); }
    void OnContinueEvent();
    /// Every way out is Continue.
    void OnCloseEvent() override { OnContinueEvent(); }

private:
    void Start() override;

    Ref<Button> m_continueBtn, m_closeBtn;
    std::optional<RewardConfig> m_config;
    Action doneAction;
};

}  // namespace vireo
