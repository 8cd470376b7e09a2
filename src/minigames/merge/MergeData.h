#pragma once

#include "core/data/Vector2IntNew.h"
#include "engine/render/Sprite.h"

namespace vireo {

/// An item's kind and level. Saves and tables write it as kind * 10000 + level.
struct MergeId {
    static constexpr int kKinds = 6;
    /// This kind and those after it are closed until the board unlocks one of their items.
    static constexpr int kFirstClosedKind = 3;

    int kind = 0;
    int level = 0;

    /// Logs a text that names no item.
    static std::optional<MergeId> Parse(std::string_view text);
    std::string Text() const;
    const char* KindName() const;
    int TopLevel() const { return kind == kKinds ? 6 : 8; }
    /// The last two kinds come from boxes, and are ordered and sold, at lower levels than the rest.
    bool IsRare() const { return kind >= 5; }
    Sprite Picture() const;
    /// The first levels are drawn smaller; the others keep whatever scale their icon has.
    std::optional<float> IconScale() const;

    bool operator==(const MergeId&) const = default;
};

/// A row of the item table.
struct MergeConfig {
    std::string key;  ///< the title shown to the player
    std::string id;
    std::string name;
    int level = 0;
    int price = 0;   ///< coins, in the shop
    int energy = 0;  ///< paid by an order
    int sell = 0;    ///< energy paid by a sale
};

/// An occupied cell.
struct MergeData {
    std::string ids;  ///< an item's id, "seed" for the box being opened, or a reward box such as "box_03"
    int row = 0;
    int col = 0;
    int maxSocre = 0;  ///< the energy that unlocks it
    int curSocre = 0;
    bool islocked = false;

    RECORD(MergeData, ids, row, col, maxSocre, curSocre, islocked)
};

struct OrderData {
    /// One to three, of different kinds. The first gives the order its kind.
    List<std::string> mergeIds;

    RECORD(OrderData, mergeIds)
};

/// A slot of the shop.
struct MergeShopStep {
    std::string mergeId;
    int maxCount = 0;
    int curCount = 0;

    RECORD(MergeShopStep, mergeId, maxCount, curCount)
};

/// The values of `guide_index`.
enum MergeGuideStep : int { kGuideUnseen, kGuideDragged, kGuideOrderReady, kGuideDone };

/// "MergeConfigs.save"
struct MergeConfigData {
    List<MergeData> dataList;
    /// For each kind, the highest level merged this month.
    List<int> order_max_level;
    bool order_unlock_3 = false, order_unlock_4 = false, order_unlock_5 = false, order_unlock_6 = false;
    List<OrderData> order_datas;
    /// Items that the box being opened has released.
    int seedCount = 0;
    /// That box waits on `seedVec` for room.
    bool hasSeed = false;
    std::optional<Vector2IntNew> seedVec;
    std::optional<List<MergeShopStep>> shopLists;
    /// Of the year; 0 rolls a new offer at the next opening.
    int shopRefleshDay = 0;
    int mergeBoxNum = 0;
    bool merge_open = false;
    /// 1 selects the second background.
    int merge_type = 0;
    int start_month = 0;
    /// For each kind, the levels discovered this month.
    List<int> unlockItems1, unlockItems2, unlockItems3, unlockItems4, unlockItems5, unlockItems6;
    int guide_index = kGuideUnseen;

    /// Whether the board has been laid out this month. One that was played empty still has its orders.
    bool IsBuilt() const { return !dataList.empty() || !order_datas.empty(); }
    /// Whether the month's first opening still has its work to do: the layout, and the first-time guide's box while
    /// the guide is due.
    bool IsOpeningDue() const { return merge_open && (!IsBuilt() || guide_index == kGuideUnseen); }

    RECORD(MergeConfigData, dataList, order_max_level, order_unlock_3, order_unlock_4, order_unlock_5, order_unlock_6,
           order_datas, seedCount, hasSeed, seedVec, shopLists, shopRefleshDay, mergeBoxNum, merge_open, merge_type,
           start_month, unlockItems1, unlockItems2, unlockItems3, unlockItems4, unlockItems5, unlockItems6, guide_index)
};

}  // namespace vireo
