// What the shop shows of an active coupon.

#include "offers/coupon/CouponCtrl.h"

#include "core/Core.h"
#include "core/widgets/CountdownLabel.h"
#include "engine/base/Strings.h"

namespace vireo {

DEFINE_COMPONENT(CouponCtrl)

std::string CouponBonusText(float bonus) {
    // Seven significant digits hide the rounding noise of the float product, and `g` drops
    // trailing zeros, so 0.7 reads "+70%".
    return fmt::format("+{:.7g}%", bonus * 100);
}

int WithCoupon(int coins, float bonus) {
    // The cast drops the fraction, so 15 coins at 0.5 give 22. In double precision, 0.7f on 1000
    // coins would come to just under 1700 and lose a coin.
    return static_cast<int>((bonus + 1) * static_cast<float>(coins));
}

void CouponCtrl::Start() {
    // Taken before the first refresh, which already scales the badge to it while a coupon is
    // active.
    localScale = Scale();
    Listen(this, Event::ShowCouponTip, &CouponCtrl::OnShowCoupon);
    OnShowCoupon();
}

void CouponCtrl::OnShowCoupon() {
    const GameProgress& progress = SaveManager::GetGameProgress();
    const bool isActive = progress.coupon_open;
    couponText->Parent()->SetScale(isActive ? localScale : Vec2());
    couponText->SetText(CouponBonusText(progress.coupon_num));
    if (oldCoinObj) oldCoinObj->SetActive(isActive);
    if (!coinText) return;
    coinText->SetText(FormatCount(isActive ? WithCoupon(coinNum, progress.coupon_num) : coinNum));
    // Moves the text only when the state flips, so a repeated event during the same coupon does
    // not push it down another 10 units.
    if (std::exchange(m_isTextLowered, isActive) != isActive)
        coinText->SetLocalPosition(coinText->LocalPosition() + Vec2(0, isActive ? -10 : 10));
}

void CouponCtrl::ShowAction() {
    Tween(couponText->Parent()).PunchRotation(20, 1, 4, 2);
}

/// "UI/pack/CouponPanel": the banner with the bonus and its countdown, at whose end the coupon expires.
class CouponPanel : public Component {
    COMPONENT(CouponPanel, Component, couponText, m_timer)

    static constexpr int kValidDays = 2;

    void Start() override {
        Listen(this, Event::ShowCouponTip, &CouponPanel::OnShowCoupon);
        OnShowCoupon();
    }

    void OnShowCoupon() {
        const GameProgress& progress = SaveManager::GetGameProgress();
        // Hidden rather than shrunk, so that it leaves no gap in the shop's list. It still listens.
        SetActive(progress.coupon_open);
        if (!progress.coupon_open) return m_timer->ShowText("Finish");
        couponText->SetText(CouponBonusText(progress.coupon_num));
        // Counts from midnight of the coupon's day: one from Monday at 15:00 ends as Wednesday
        // begins, 33 hours later.
        m_timer->RunUntil(progress.coupon_day.Date().AddDays(kValidDays), Expire);
    }

    static void Expire() {
        GameProgress& progress = SaveManager::GetGameProgress();
        // Cleared before the event, since its listeners read these fields again: the badges shrink
        // away and this panel hides itself.
        progress.coupon_open = false;
        progress.coupon_num = 0;
        Trigger(Event::ShowCouponTip);
    }

    Ref<Text> couponText;
    Ref<CountdownLabel> m_timer;
};
DEFINE_COMPONENT(CouponPanel)

}  // namespace vireo
