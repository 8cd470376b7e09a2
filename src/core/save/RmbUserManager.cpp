/*
 * Sums the purchases of the last 30 days from a save file and derives the spending tier from the
 * sum. The tier and the total are stored results, so they stay as they are while purchases age or
 * thresholds change, until UpdateRmbData runs again; AddPurchase runs it itself.
 */
#include "core/save/RmbUserManager.h"

#include "engine/io/SaveFile.h"
#include "engine/time/DateTime.h"
#include "platform/config/RemoteConfigData.h"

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

/// Any spending at all makes a small spender; above that tier's price, a middle one, and above the next, a big one.
RmbUserManager::RmbLevel TierOf(float total) {
    // The list needs entries up to the index middleR. With prices of, say, 10 for smallR and 50
    // for middleR, totals of 10, 50 and 51 give small, middle and big.
    const List<RmbVideoData>& tiers = RemoteConfigData::Instance().rmb_video_config.rmb_configs;
    if (total <= 0) return RmbUserManager::feiR;
    if (total <= tiers[RmbUserManager::smallR].rmb_start_price) return RmbUserManager::smallR;
    return total <= tiers[RmbUserManager::middleR].rmb_start_price ? RmbUserManager::middleR : RmbUserManager::bigR;
}

}  // namespace

void RmbUserManager::UpdateRmbData() {
    totalCount = 0;
    for (const RmbPurchase& purchase : kSpendingSave->purchases) {
        if (purchase.Counts()) totalCount += purchase.price;
    }
    rmbLevel = TierOf(totalCount);
}

void RmbUserManager::AddPurchase(float price) {
    // UpdateRmbData only skips expired purchases; they leave the list here, when the next purchase
    // is added.
    std::erase_if(kSpendingSave->purchases, [](const RmbPurchase& purchase) { return !purchase.Counts(); });
    kSpendingSave->purchases.push_back({DateTime::Now(), price});
    UpdateRmbData();
}

}  // namespace vireo
