/*
 * Keeps a row of cards in step with the saved list of orders, and runs what follows when one is
 * completed. A card reports its index by event, and OrderCompleteAction first settles items,
 * payment and the successor in the save, then plays the change of cards. The board's isTouch stays
 * up for that whole routine and holds off other taps. Save list and card list are changed in
 * pairs, so that an index means the same order in both.
 */
#include "minigames/merge/orders/OrderMgr.h"

#include "core/Core.h"
#include "engine/base/Required.h"
#include "engine/ui/Layout.h"
#include "events/animals/AnimalManager.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

/// Of a kind's first order.
constexpr int kFirstLevel = 3;

}  // namespace

DEFINE_COMPONENT(OrderMgr)

void OrderMgr::Awake() {
    Listen(this, Event::OrderComplete, &OrderMgr::OnOrderComplete);
    Listen(this, Event::UnlockNewOrder, &OrderMgr::UnLockNewOrder);
}

List<OrderData>& OrderMgr::GetOrderList() {
    return MergeManager::GetMergeConfigData().order_datas;
}

void OrderMgr::InitData() {
    // Runs before the empty check: cards for saved orders come from here, while CreateOrder makes
    // its own. The other way round, the first orders would get two cards each.
    ShowOrderUi();
    if (!GetOrderList().empty()) return;
    for (int kind = 1; kind < MergeId::kFirstClosedKind; ++kind) CreateOrder({kind, kFirstLevel});
}

void OrderMgr::ShowOrderUi() {
    for (int index = 0; index < GetOrderList().Count(); ++index) mergeOrderItems.push_back(CreateCard(index));
}

void OrderMgr::CreateOrder(MergeId id) {
    // The order goes into the list first, because CreateCard reads it from there by index.
    GetOrderList().push_back({{id.Text()}});
    mergeOrderItems.push_back(CreateCard(GetOrderList().Count() - 1));
}

Ref<MergeOrderItem> OrderMgr::CreateCard(int index) {
    const Ref<MergeOrderItem> card = Clone<MergeOrderItem>(orderItem, scrollRect->content);
    card->SetActive(true);
    card->Init(GetOrderList()[index], index);
    return card;
}

void OrderMgr::UnLockNewOrder(int kind) {
    CreateOrder({kind, kFirstLevel});
}

bool OrderMgr::CheckOrderBy(const std::string& mergeId) const {
    return std::ranges::any_of(GetOrderList(),
                               [&](const OrderData& order) { return order.mergeIds.Contains(mergeId); });
}

void OrderMgr::UpdateOrderUi() {
    for (const Ref<MergeOrderItem>& card : mergeOrderItems) card->Refresh();
}

Routine OrderMgr::OrderCompleteAction(int index) {
    const Ref<MergeControl> board = MergeControl::Instance();
    // Held from the start, since BookOrder puts the new card in this place of the list.
    const Ref<Object> oldCard = mergeOrderItems[index];
    board->isTouch = true;
    m_completing = index;
    // Has to precede BookOrder: it reads the old order's ids and flies the items to the old card,
    // and both are replaced there.
    TakeItems(index);
    BookOrder(index, board->HideGuide3());
    co_await Wait(0.5f);

    // Until now the flag has kept the cards from moving to the front of the row, so the items'
    // destination stood still.
    m_completing.reset();
    Tween(oldCard).Scale(0, 0.1f).ThenDestroy();
    co_await Wait(0.2f);

    // Read anew after the waits; this is the successor, created hidden in PutNewOrder.
    const Ref<Object> card = mergeOrderItems[index];
    card->SetActive(true);
    // The new card goes to the place of its index, wherever the old one stood.
    card->SetSiblingIndex(index);
    card->SetScale(0);
    Tween(card).Scale(1, 0.1f);
    AudioManger::PlaySound("merge/new_task");
    board->UpdateUi();
    // Released after the board's update, and before AutoJumpElement.
    board->isTouch = false;
    board->AutoJumpElement();
}

void OrderMgr::TakeItems(int index) {
    for (const std::string& id : GetOrderList()[index].mergeIds) {
        const Ref<MergeItem> item = MergeControl::Instance()->FindMergeItem(id);
        // An item that is not on the board is passed over, and the others are still taken.
        if (!item) continue;
        item->SetOrderOk(false);
        item->SetAsLastSibling();
        item->ResetTip();
        // The cell is freed at once, though the item is still in flight, so that the save made in
        // BookOrder no longer holds it.
        MergeControl::Instance()->SetEmpty(item->Cell());
        Tween(item).MoveWorld(mergeOrderItems[index]->WorldPosition(), 0.6f).Eased(Ease::InBack).ThenDestroy();
    }
}

void OrderMgr::BookOrder(int index, bool isGuideOrder) {
    const OrderData order = mergeOrderItems[index]->GetOrderData();
    for (const std::string& id : order.mergeIds) {
        if (const MergeConfig* config = MergeManager::GetMergeData(id))
            Log::Info("{} {}", config->name, config->energy);
    }
    // Its energy sets off from the card as the items reach it.
    MergeControl::Instance()->SetEnergyAction(mergeOrderItems[index]->WorldPosition(), MergeManager::EnergyOf(order),
                                              0.5f);
    // The successor is drawn for the kind of the old order's first item, so this id is read before
    // the list entry is overwritten.
    PutNewOrder(index, Required(MergeId::Parse(order.mergeIds[0]), "an order's item").kind);
    Trigger(Event::SaveMergeData);
    if (!isGuideOrder) AnimalManager::DOAnimalTask(AnimalTaskType::merge, 1);
}

void OrderMgr::PutNewOrder(int index, int kind) {
    // The order being replaced is not counted among the others: with four in the list, 3 is
    // passed.
    GetOrderList()[index] = MergeManager::DrawOrder(kind, GetOrderList().Count() - 1);
    mergeOrderItems[index] = CreateCard(index);
    mergeOrderItems[index]->SetActive(false);
}

// The row is scrolled to its start before the layout is switched off, and then a card lifted out
// leaves no gap for the others to close. The first child is taken, not mergeOrderItems[0], since
// completed cards move to the front.
Ref<Object> OrderMgr::FreezeRow() {
    scrollRect->SetHorizontalPosition(0);
    scrollRect->content->GetComponent<Layout>()->SetEnabled(false);
    return scrollRect->content->Child(0);
}

void OrderMgr::ThawRow() {
    scrollRect->content->GetComponent<Layout>()->SetEnabled(true);
}

}  // namespace vireo
