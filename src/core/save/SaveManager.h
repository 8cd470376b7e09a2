#pragma once

#include "core/base/Singleton.h"
#include "core/reward/Reward.h"
#include "core/save/SaveData.h"

namespace vireo {

enum class AnimalTaskType;

/// Owns the main save, "GameConfig.save". Its records are loaded at first use and keep their addresses: change them in
/// place, and the frame's commit writes them.
class SaveManager : public BaseSingelton<SaveManager> {
public:
    static SaveData& GetSaveData();
    static WalletData& GetWalletData() { return GetSaveData().walletData; }
    static SingleData& GetSingleData() { return GetSaveData().singleData; }
    static GameProgress& GetGameProgress() { return GetSaveData().gameProgress; }
    static VireoData& GetVireoData() { return GetSaveData().vireoData; }
    /// Made when the save has none.
    static BookData& GetBookData();

    /// Asks for nothing, and marks nothing: the frame's commit writes every save that changed, once, as the frame ends
    /// (`AnySaveFile::Commit`), which is the one write that a frame's requests of the main save come to.
    static void SaveGameData() {}

    // The wallet. Nothing checks the balance.

    /// `reason` is the source tag for analytics; without `report` the caller tells analytics itself. Only a gain fires
    /// `Event::ChangeCoin`, and the rescue's task of coins counts it.
    static void AddCoin(int num, std::string_view reason, bool report = true);
    /// `report` tells analytics of a gain of an in-level booster.
    static void AddTool(RewardType type, int num, bool report);
    /// Spends nothing during an unlimited period.
    static void UseTool(RewardType type, int num);
    /// The rocket's record for a type that has none of its own.
    static Booster& GetTool(RewardType type);
    /// Starts an unlimited period, or lengthens the one that runs.
    static void SetToolUnlimit(RewardType type, int seconds);
    /// Grants every reward but card packs, which the screens that show them open. It is on disk by the frame's end.
    static void SaveRewardData(const List<RewardStep>& list, std::string_view reason);
    /// The same for a bundle: its list, coins, unlimited lives and the end of ads, with the rescue's count of its
    /// coins. Its `lives` and card packs are given by the map, when it shows the bundle.
    static void GrantBundle(const RewardConfig& bundle, std::string_view reason);
    /// Ends a season of the pass.
    static void ResetVireoData();
    /// A finished season with the premium track, for trying screens out.
    static void SetTestVireoData();
};

}  // namespace vireo
