/*
 * Draws a bonus under a scratch cover and turns it into the active coupon once enough is scratched
 * away. The draw happens at the start, so the text beneath the cover and the saved bonus are the
 * same number. The use button and the close button both lead to the shop.
 */
#include "offers/coupon/CouponCtrl.h"
#include "offers/coupon/EraseHandler.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/NewView/ScratchLayer": the weekly scratch card, which hides a bonus on the next coin pack.
class LuckyCoupon : public OfferPopup {
    COMPONENT(LuckyCoupon, OfferPopup, useBtn, eraseImage, handObj, couponText)

    static constexpr int kLeastTenths = 7;
    static constexpr int kMostTenths = 15;

    void Start() override {
        OfferPopup::Start();
        OnTap(useBtn, [this] { OnUseEvent(); });
        eraseImage->eraseStartEvent = [this] { OnEraseStartEvent(); };
        eraseImage->eraseFinishEvent = [this](int) { OnEraseFinishEvent(); };
        useBtn->Parent()->SetActive(false);
        m_closeBtn->SetActive(false);
        // Whole tenths keep the shown percentages round: a draw of 12 becomes 1.2, or "+120%".
        couponNum = static_cast<float>(Random::Range(kLeastTenths, kMostTenths + 1)) / 10;
        couponText->SetText(CouponBonusText(couponNum));
    }

    void OnEraseStartEvent() { handObj->SetActive(false); }

    void OnEraseFinishEvent() {
        Utils::PopScale(useBtn->Parent(), 0, 1);
        // The fields are filled before the event, because its listeners read them to show the
        // bonus and to work out when the countdown ends.
        GameProgress& progress = SaveManager::GetGameProgress();
        progress.coupon_open = progress.coupon_first_open = true;
        progress.coupon_day = DateTime::Now();
        progress.coupon_num = couponNum;
        Trigger(Event::ShowCouponTip);
    }

    void OnCloseEvent2() override { OnUseEvent(); }

    void OnUseEvent() {
        OnCloseEvent();
        Instantiate("UI/layer/ShopLayer", Parent());
    }

    Ref<Button> useBtn;
    Ref<EraseHandler> eraseImage;
    Ref<Object> handObj;
    Ref<Text> couponText;
    float couponNum = 0;
};
DEFINE_COMPONENT(LuckyCoupon)

}  // namespace vireo
