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
    /// What the level just won counts towards the big catch: 1, or 0 before its first level.
    static int BigCatchWinOfTheLevel();
    /// Counts won levels towards the big catch, and saves.
    static void CountBigCatchWins(int wins);
    /// Queues the big catch's popup when its count is at one of the larger milestones.
    static void AnnounceBigCatch();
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
