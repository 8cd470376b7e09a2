#include "core/save/RmbUserManager.h"

#include "engine/io/SaveFile.h"
#include "engine/time/DateTime.h"

namespace vireo {
namespace {

constexpr int kCountedDays = 30;

struct RmbPurchase {
    DateTime date;
    float price = 0;

    bool Counts() const { return (DateTime::Now() - date).TotalDays() <= kCountedDays; }

    RECORD(RmbPurchase, date, price)
};

struct RmbUserData {
    List<RmbPurchase> purchases;

    RECORD(RmbUserData, purchases)
};

const SaveFile<RmbUserData> kSpendingSave{"RmbUserConfig.save"};

/// Any spending at all makes a small spender; above these, a middle and a big one.
struct Thresholds {
    float middle = 10;
    float big = 50;
};

RmbUserManager::RmbLevel TierOf(float total, Thresholds above) {
    if (total <= 0) return RmbUserManager::feiR;
    if (total <= above.middle) return RmbUserManager::smallR;
    return total <= above.big ? RmbUserManager::middleR : RmbUserManager::bigR;
}

}  // namespace

void RmbUserManager::UpdateRmbData() {
    totalCount = 0;
    for (const RmbPurchase& purchase : kSpendingSave->purchases) {
        if (purchase.Counts()) totalCount += purchase.price;
    }
    rmbLevel = TierOf(totalCount, Thresholds{});
}

void RmbUserManager::AddPurchase(float price) {
    std::erase_if(kSpendingSave->purchases, [](const RmbPurchase& purchase) { return !purchase.Counts(); });
    kSpendingSave->purchases.push_back({DateTime::Now(), price});
    kSpendingSave.Save();
    UpdateRmbData();
}

}  // namespace vireo
