#pragma once

#include "engine/ui/Text.h"

namespace vireo {

/// "+120%" for 1.2.
std::string CouponBonusText(float bonus);
/// In single precision, so that 70 % on 1000 coins is exactly 1700.
int WithCoupon(int coins, float bonus);

/// The "couponTip" badge on a coin pack of the shop. While a coupon is active it shows the bonus and the raised amount.
class CouponCtrl : public Component {
    COMPONENT(CouponCtrl, Component, couponText, coinText, oldCoinObj, coinNum)

public:
    /// The pack's plain amount.
    int coinNum = 0;

    /// Wiggles the badge.
    void ShowAction();

private:
    void Start() override;
    void OnShowCoupon();

    Ref<Text> couponText;  ///< its parent is the badge
    OptionalRef<Text> coinText;
    OptionalRef<Object> oldCoinObj;
    bool m_isTextLowered = false;
    Vec2 localScale;
};

}  // namespace vireo
