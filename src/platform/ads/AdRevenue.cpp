/*
 * Reports what a paid ad impression earned in three ways: as events of its own, as a value per
 * thousand impressions, and through a running total whose unreported part is kept in Prefs.
 */
#include "platform/ads/AdRevenue.h"

#include "engine/io/Prefs.h"
#include "platform/analytics/FirebaseSdk.h"
#include "platform/analytics/OrvaneSdk.h"

namespace vireo::AdRevenue {
namespace {

// Renaming this key would lose the amount saved under it.
constexpr std::string_view kUnreportedKey = "TaichiTroasCache";
constexpr double kReportedFrom = 0.01;
constexpr double kImpressionsInEcpm = 1000;

}  // namespace

void ReportImpression(const AdNotice& paid) {
    const List<AnalyticsParameter> parameters{{"ad_platform", "appLovin"}, {"ad_source", paid.networkName},
                                              {"ad_format", paid.dspName}, {"ad_unit_name", paid.unitId},
                                              {"value", paid.dollars},     {"currency", "USD"}};
    FirebaseSdk::FirebaseEvent("ad_impression", parameters);
    FirebaseSdk::FirebaseEvent("Ad_Impression_Revenue", parameters);
}

void ReportEcpm(const AdNotice& paid) {
    // An impression that paid 0.004 dollars gives 4.
    OrvaneSdk::SetAdEcpmData(static_cast<float>(paid.dollars * kImpressionsInEcpm));
}

void ReportTotal(const AdNotice& paid) {
    // With 0.007 kept, a payment of 0.002 stores 0.009 and sends nothing; one of 0.004 sends the
    // whole 0.011 and stores 0.
    const double total = paid.dollars + Prefs::GetFloat(kUnreportedKey);
    const bool isDue = total >= kReportedFrom;
    if (isDue) FirebaseSdk::FirebaseEvent("Total_Ads_Revenue_001", {{"value", total}, {"currency", "USD"}});
    Prefs::SetFloat(kUnreportedKey, isDue ? 0 : static_cast<float>(total));
}

}  // namespace vireo::AdRevenue
