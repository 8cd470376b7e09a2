/*
 * Adds up one percentage from saved results, a stored preference and remote settings; nothing
 * clamps it, so it may go below 0 or above 100.
 */
#include "board/refill/DifficultyShare.h"

#include "core/difficulty/LevelRecordManager.h"
#include "core/save/SaveManager.h"
#include "engine/io/Prefs.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {

int DifficultyShare(int unsetPercent, bool isHardLevel) {
    constexpr int kSharePerLoss = 5, kFullWinStreak = 3;
    const SingleData& single = SaveManager::GetSingleData();
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    // With 30 stored and a createSpecialRate of 2, this starts at 40.
    int share = Prefs::GetInt(kDdaPercentKey, unsetPercent) + single.createSpecialRate * kSharePerLoss;
    if (single.winCount == kFullWinStreak) share -= remote.dda_liansheng;
    if (SaveManager::GetGameProgress().superball_open) share -= remote.dda_supercolor;
    if (isHardLevel) share -= remote.dda_hard;
    return share;
}

}  // namespace vireo
