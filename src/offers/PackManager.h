#pragma once

#include "core/base/Singleton.h"
#include "offers/PackData.h"

namespace vireo {

/// Owns the offers' save, and turns the four weekly offers over when the map is entered.
class PackManager : public SingletonMonoBase<PackManager> {
    COMPONENT(PackManager, Component)

public:
    /// Change it in place, then call `SaveData`.
    static PackData& GetPackData();
    /// Writes at once.
    static void SaveData();

    /// Starts each offer's new week, queues its popup and puts its button into the map's right column.
    static void Init(const Ref<Object>& root);
    /// Counts a won level towards the big catch, whose popup comes at the larger milestones.
    static void CountBigCatchWin();
    /// The coins of a bought cycle's milestones that are reached and not claimed.
    static int BigCatchHasReward();
    /// Starts a new cycle; the caller saves.
    static void ResetBigCatchData();
    /// Starts a new month of the ice-cream board, and saves.
    static void ResetIcecreamData();

private:
    static void InitBigCatchBtn(const Ref<Object>& root);
    static void InitWeekendBtn(const Ref<Object>& root);
    static void InitChooseOneBtn(const Ref<Object>& root);
    static void InitHardLevelOffer();
    /// Shows what the ended cycle still owes. The next cycle begins when that has been claimed.
    static void BigCatchFinsh(int coinNum);
    static void OnClaimBack(bool);
    static void StartBigCatchCycle();
};

}  // namespace vireo
