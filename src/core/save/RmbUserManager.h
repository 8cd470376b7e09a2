#pragma once

#include "core/base/Singleton.h"

namespace vireo {

/// The player's spending tier, which selects ad switches and offer variants. It follows the purchases of the last 30
/// days, kept in "RmbUserConfig.save".
class RmbUserManager : public BaseSingelton<RmbUserManager> {
public:
    /// A plain enumeration, because offers index their tables with it.
    enum RmbLevel : int { feiR, smallR, middleR, bigR, superR };

    RmbLevel rmbLevel = feiR;
    float totalCount = 0;

    void LoadGameData() { UpdateRmbData(); }
    /// Works the tier out again, as when its thresholds have changed.
    void UpdateRmbData();
    void AddPurchase(float price);
};
ENUMERATION(RmbUserManager::RmbLevel, "RmbUserManager+RmbLevel", "feiR smallR middleR bigR superR")

}  // namespace vireo
