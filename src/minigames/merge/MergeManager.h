#pragma once

#include "core/base/Singleton.h"
#include "minigames/merge/MergeData.h"

namespace vireo {

/// Owns the merge board's save and item table, and draws its boxes, orders and shop offers.
class MergeManager : public BaseSingelton<MergeManager> {
public:
    static constexpr const char* kFileName = "MergeConfigs.save";
    /// The preference that counts the month's opened boxes, for debug mode.
    static constexpr const char* kOpenedBoxesPref = "merge_box_num";

    /// Change it in place, then call `SaveData`.
    static MergeConfigData& GetMergeConfigData();
    static void SaveData();
    /// The month's popup has done its work: the board is laid out, and the player has opened its guide's box or left
    /// the board. Until then the queue owes it, and a kill or a quit brings the board again at the next launch.
    static void OpeningSeen();
    /// Before the board opens: mends what a damaged record could trip it up with.
    static void InitData();
    /// Starts a month, with one box and an unbuilt board.
    static void ResetAllData();
    /// Nothing while the event is closed.
    static void AddMergeBoxNum(int num);
    /// As a box is taken: counts it in `kOpenedBoxesPref`.
    static void CountOpenedBox();
    /// What older code left owed of that count. At a map entry and the board's opening.
    static void PayOpenedBox();
    /// Takes one from the slot's stock, without saving.
    static void BuyShopItem(std::string_view mergeId);

    // The item table.
    /// Read at first use.
    static const List<MergeConfig>& GetMergeCofigs();
    /// Null when it has no such row.
    static const MergeConfig* GetMergeData(std::string_view mergeid);
    /// What the order pays.
    static int EnergyOf(const OrderData& order);
    /// Tab-separated lines that end in CR LF, after a header. A faulty row is dropped.
    static List<MergeConfig> ParseConfigData(std::string_view fileContent);

    // What this month has brought.
    static bool IsKindOpen(int kind);
    /// False when it was open already.
    static bool OpenKind(int kind);
    static bool IsDiscovered(MergeId id);
    static void UnlockItem(MergeId id);
    static int HighestLevel(int kind) { return GetMergeConfigData().order_max_level[kind - 1]; }
    static void UpdateLevel(MergeId id);

    // Draws, in MergeDraws.cpp.
    /// One item of a box.
    static MergeId GetSeedElement();
    /// The level of an order's lead item.
    static int GetOrderLevel(int kind);
    /// An open kind for a further item of an order; nothing when only the given ones are open.
    static std::optional<int> GetOrderKind(int kind, int kind2 = 0);
    static OrderData DrawOrder(int kind, int otherOrders);
    /// With full stock, cheapest first.
    static List<MergeShopStep> DrawShopOffer();

private:
    static List<MergeConfig> ReadItemTable();

    std::optional<List<MergeConfig>> configList;
};

}  // namespace vireo
