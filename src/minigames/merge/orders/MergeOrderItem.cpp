/*
 * Shows one order as a card with an entry for each wanted item, and keeps a tick for each entry.
 * Init builds the entries; after that Refresh, called directly or through an event that names an
 * item of the order, asks the board which are there, and MarkEntry turns the answers into what the
 * card shows. The ids of the order, orderItems and isOkOrders share one index and must stay
 * equally long. A tap on the button just announces the order's index, and OrderMgr carries out the
 * completion.
 */
#include "minigames/merge/orders/MergeOrderItem.h"

#include "core/Core.h"
#include "engine/base/Required.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/merge/ShowMergeDetail.h"

namespace vireo {
namespace {

constexpr float kEntryWidth = 100;
constexpr float kMargins = 35;

}  // namespace

DEFINE_COMPONENT(MergeOrderItem)

void MergeOrderItem::Awake() {
    Listen(this, Event::CompleteOrderList, &MergeOrderItem::CompleteOrderList);
    completetBtn->OnClick(this, &MergeOrderItem::OnCompleteEvent);
}

void MergeOrderItem::Init(const OrderData& data, int index) {
    orderData = data;
    curOrderIndex = index;
    const float width = kEntryWidth * static_cast<float>(data.mergeIds.Count());
    SetSize({width + kMargins, Size().y});
    // Centres the entries: three make a width of 300 and a card of 335, and x runs -100, 0, 100. A
    // single entry sits at 0.
    float x = (kEntryWidth - width) / 2;
    for (const std::string& id : data.mergeIds) {
        AddEntry(Required(MergeId::Parse(id), "an order's item"), x);
        x += kEntryWidth;
    }
    // Hidden after the cloning, since AddEntry does not switch its clones on.
    itemObj->SetActive(false);
    completetBtn->SetAsLastSibling();
    m_energyText->SetText("+{}", MergeManager::EnergyOf(data));
}

void MergeOrderItem::AddEntry(MergeId id, float x) {
    const Ref<Object> entry = Clone(itemObj, this);
    entry->SetLocalPosition(itemObj->LocalPosition() + Vec2(x, 2));
    const Ref<Image> icon = entry->Find<Image>("icon");
    icon->SetSprite(id.Picture());
    if (const std::optional<float> scale = id.IconScale()) icon->SetScale(*scale);
    entry->Find<ShowMergeDetail>("info")->SetInfo(id);
    orderItems.push_back(entry);
    isOkOrders.push_back(false);
    // An item that is asked for counts as discovered, so its picture shows in the detail popup
    // even before the player has made one.
    MergeManager::UnlockItem(id);
}

void MergeOrderItem::Refresh() {
    for (int i = 0; i < orderItems.Count(); ++i)
        MergeControl::Instance()->FindMergeItem(orderData.mergeIds[i]) ? SetCompleteOrder(i) : CancelCompleteOrder(i);
}

// Redraws every entry, because "gou" depends on the whole order. With one of two items there, that
// entry shows both marks; once the second arrives, both keep "okBg", lose "gou", and the button
// replaces the energy.
void MergeOrderItem::MarkEntry(int index, bool isOk) {
    isOkOrders[index] = isOk;
    for (int i = 0; i < orderItems.Count(); ++i) {
        orderItems[i]->Find("okBg")->SetActive(isOkOrders[i]);
        orderItems[i]->Find("gou")->SetActive(isOkOrders[i] && !IsComplete());
    }
    completetBtn->SetActive(IsComplete());
    m_energyText->Parent()->SetActive(!IsComplete());
}

void MergeOrderItem::CompleteOrderList(const std::string& mergeId) {
    if (!orderData.mergeIds.Contains(mergeId)) return;
    Refresh();
    // Not while items fly to a card, nor out of the guide's overlay, whose darkness is its first child.
    if (!IsComplete() || MergeControl::Instance()->Orders()->IsCompleting() || !GetComponentInParent<OrderMgr>())
        return;
    // Moves the card within the row alone. curOrderIndex stays, so the button still reports the
    // right order.
    SetAsFirstSibling();
    MergeControl::Instance()->GuideTip3();
}

void MergeOrderItem::OnCompleteEvent() {
    const Ref<MergeControl> board = MergeControl::Instance();
    // OrderMgr raises isTouch as a completion starts, so a second tap during it ends here.
    if (board->isTouch || board->isMerging) return;
    Trigger(Event::MergeSelectElement);
    // The panel closes before the order takes its items, or it could go on offering one that is
    // leaving the board.
    board->HideMergeSell();
    Trigger(Event::OrderComplete, curOrderIndex);
    AudioManger::PlaySound("merge/complete");
}

}  // namespace vireo
