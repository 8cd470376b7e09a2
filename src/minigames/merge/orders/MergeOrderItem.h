#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/merge/MergeData.h"

namespace vireo {

/// The card of one order.
class MergeOrderItem : public Component {
    COMPONENT(MergeOrderItem, Component, itemObj, completetBtn, m_energyText)

public:
    void Init(const OrderData& data, int index);
    /// Ticks the entries whose items are on the board, and offers the button when all are.
    void Refresh();
    void SetCompleteOrder(int index) { MarkEntry(index, true); }
    void CancelCompleteOrder(int index) { MarkEntry(index, false); }
    const OrderData& GetOrderData() const { return orderData; }
    bool IsComplete() const { return !isOkOrders.Contains(false); }
    void OnCompleteEvent();

private:
    void Awake() override;
    void AddEntry(MergeId id, float x);
    void MarkEntry(int index, bool isOk);
    void CompleteOrderList(const std::string& mergeId);

    /// The model of an entry, with the children "icon", "info", "okBg" and "gou".
    Ref<Object> itemObj;
    Ref<Button> completetBtn;
    Ref<Text> m_energyText;

    OrderData orderData;
    int curOrderIndex = 0;
    List<Ref<Object>> orderItems;
    List<bool> isOkOrders;
};

}  // namespace vireo
