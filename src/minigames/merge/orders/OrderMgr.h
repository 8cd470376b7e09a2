#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "minigames/merge/MergeItem.h"
#include "minigames/merge/orders/MergeOrderItem.h"

namespace vireo {

/// The row of orders above the merge board. Card i always shows order i of the save, wherever it stands in the row.
class OrderMgr : public Component {
    COMPONENT(OrderMgr, Component, scrollRect, orderItem)

public:
    /// Builds the cards, after giving a new month its first two orders.
    void InitData();
    /// The save's own list.
    static List<OrderData>& GetOrderList();
    const List<Ref<MergeOrderItem>>& Cards() const { return mergeOrderItems; }
    /// Whether some order asks for this item.
    bool CheckOrderBy(const std::string& mergeId) const;
    void UpdateOrderUi();

    /// An order's items are on their way to its card.
    bool IsCompleting() const { return m_completing.has_value(); }

    /// Holds the cards in their places, so that the guide can lift the first, which it gives.
    Ref<Object> FreezeRow();
    void ThawRow();

private:
    void Awake() override;
    void ShowOrderUi();
    void CreateOrder(MergeId id);
    Ref<MergeOrderItem> CreateCard(int index);
    void UnLockNewOrder(int kind);
    void OnOrderComplete(int index) { StartRoutine(OrderCompleteAction(index)); }
    /// Books the order at the tap, and then shows it.
    Routine OrderCompleteAction(int index);
    /// Its items leave the board, and fly to its card.
    void TakeItems(int index);
    /// It pays, a new one takes its place, and the animal rescue counts it. All of that is saved in one step with the
    /// items' going, so that no kill can catch a half of it.
    void BookOrder(int index, bool isGuideOrder);
    void PutNewOrder(int index, int kind);

    Ref<ScrollView> scrollRect;
    Ref<Object> orderItem;

    List<Ref<MergeOrderItem>> mergeOrderItems;
    /// The order whose items are flying to its card.
    std::optional<int> m_completing;
};

}  // namespace vireo
