// The weekly scratch coupon.

#include "core/Core.h"
#include "map/gates/Gates.h"

namespace vireo {
namespace {

constexpr int kFirstLevel = 35;
constexpr int kValidDays = 2;

bool CouponRuns() {
    return IsSameWeek(SaveManager::GetGameProgress().coupon_day);
}
POPUP_CHECKS(CouponLayer, .stillApplies = CouponRuns);

}  // namespace

void InitCoupon(MapEntry& entry) {
    if (entry.level < kFirstLevel) return;
    GameProgress& progress = SaveManager::GetGameProgress();
    const bool isNewWeek = !IsSameWeek(progress.coupon_day);
    // Within the coupon's own week, one from Monday is left alone on Tuesday and closed from
    // Wednesday on.
    if (!isNewWeek && Utils::ContnueDays(entry.now, progress.coupon_day) < kValidDays) return;
    progress.coupon_open = false;
    progress.coupon_num = 0;
    // An expired coupon is only cleared; the tip and the popup belong to a new week.
    if (!isNewWeek) return;
    Trigger(Event::ShowCouponTip);
    // On Sunday, or before the first play, the tip comes without the popup.
    if (entry.now.DayOfWeek() != Sunday && Global().playCount >= 1) UIPopManager::AddPopList(PopLayerName::CouponLayer);
}

}  // namespace vireo
