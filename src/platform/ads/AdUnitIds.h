#pragma once

#include "engine/base/Containers.h"
#include "engine/io/Settings.h"

namespace vireo {

/// The setting "ads.unit.<name>"; the name itself when that is unset.
inline std::string AdUnitId(std::string_view name) {
    return Settings::Get(fmt::format("ads.unit.{}", name), name);
}

/// The units of a second ad network, which the game does not ask at present.
struct SDKApiConfig {
    std::string AndroidRewardedAdID_1 = AdUnitId("second_rewarded_1");
    std::string AndroidRewardedAdID_2 = AdUnitId("second_rewarded_2");
    std::string AndroidRewardedAdID_3 = AdUnitId("second_rewarded_3");
    std::string AndroidInterstitialID_1 = AdUnitId("second_interstitial_1");
    std::string AndroidInterstitialID_2 = AdUnitId("second_interstitial_2");
    std::string AndroidAppOpenAdID = AdUnitId("second_app_open");
    Array<std::string, 3> AndroidRewardedAdIDs{AndroidRewardedAdID_1, AndroidRewardedAdID_2, AndroidRewardedAdID_3};
    Array<std::string, 2> AndroidIntersitialAdIDs{AndroidInterstitialID_1, AndroidInterstitialID_2};
};

}  // namespace vireo
