/*
 * Scratches a coupon open with drags and checks its bonus text and its stay in the shop. The shop
 * test skips the scratching: it writes the coupon's fields to Progress() and triggers
 * ShowCouponTip.
 */
#include "offers/OfferTest.h"
#include "offers/coupon/CouponCtrl.h"
#include "offers/coupon/EraseHandler.h"

namespace vireo {

using Coupon = OfferTest;

TEST_F(Coupon, ScratchingMostOfTheCoverActivatesTheBonusShown) {
    const Ref<EraseHandler> cover = Open("UI/NewView/ScratchLayer")->GetComponentInChildren<EraseHandler>();
    const auto scratch = [&](float y) {
        driver.Drag(Screen::FromWorld(cover->LocalToWorld({-220, y})),
                    Screen::FromWorld(cover->LocalToWorld({220, y})));
    };
    // One stroke clears under half, however often it is repeated.
    scratch(50);
    scratch(50);
    EXPECT_FALSE(Progress().coupon_open);
    Run("expect no \"Use\"");
    scratch(-50);
    EXPECT_TRUE(Progress().coupon_open);
    Run(fmt::format("until tappable \"Use\"\nexpect \"{}\"", CouponBonusText(Progress().coupon_num)));
}

TEST_F(Coupon, BonusesReadAsWholePercentages) {
    // Runs from 0.7 as "+70%" to 1.5 as "+150%". A float holds 0.7 slightly low, so cutting off
    // instead of rounding could show less.
    for (int tenths = 7; tenths <= 15; ++tenths)
        EXPECT_EQ(CouponBonusText(static_cast<float>(tenths) / 10), fmt::format("+{}0%", tenths));
}

TEST_F(Coupon, TheShopShowsALaterCouponUntilItExpires) {
    Open("UI/layer/ShopLayer");
    Run("expect no CouponPanel\nexpect no \"1,700\"");
    Progress().coupon_open = true;
    Progress().coupon_num = 0.7f;
    Progress().coupon_day = DateTime::Now();
    Trigger(Event::ShowCouponTip);
    // From 10:00 there are 14 hours to midnight and then one whole day, so the coupon ends exactly
    // at the time set next.
    Run("wait 0.1\nexpect \"1d 14h\"\nexpect \"1,700\"");
    Run("clock \"2026-03-06 00:00:00\"\nwait 1.1\nexpect no CouponPanel\nexpect no \"1,700\"");
    EXPECT_FALSE(Progress().coupon_open);
}

}  // namespace vireo
