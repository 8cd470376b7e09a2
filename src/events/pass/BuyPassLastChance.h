#pragma once

#include "core/popup/BaseUI.h"
#include "core/reward/RewardCtrl.h"
#include "engine/ui/Button.h"

namespace vireo {

/// Offers the premium pass together with the premium rewards of all the levels reached so far.
class BuyPassLastChance : public BaseUI {
    COMPONENT(BuyPassLastChance, BaseUI, m_panel, closeBtn, buyBtn)

public:
    static constexpr const char* kTemplate = "UI/vireopass/BuyPassLastChance";

    /// Runs when the rewards of a purchase have been claimed.
    void SetCallBack(RewardAction action) { callback = std::move(action); }

private:
    void Start() override;
    void OnCloseEvent2();
    void BuyGoods();
    void OnClaimBack();

    Ref<Object> m_panel;
    Ref<Button> closeBtn, buyBtn;
    RewardAction callback;
};

}  // namespace vireo
