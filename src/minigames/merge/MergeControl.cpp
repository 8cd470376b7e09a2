/*
 * Runs the merge board's screen: it loads the map, finishes what an earlier visit left open, and
 * then handles automatic merges, sales and hints. While isMerging is set, closing, sweeping and
 * the hint timer are held back. EndMerging clears it and, if m_jumpIsDue was set meanwhile, gives
 * a waiting box its turn. A sale turns the item's value into energy for the locked items in
 * mergeLockList. After a change to the board, the orders are checked against it again.
 */
#include "minigames/merge/MergeControl.h"

#include "core/Core.h"
#include "minigames/merge/MergeManager.h"

namespace vireo {
namespace {

constexpr int kMostEnergyTargets = 3;
constexpr int kSecondsToHint = 3;

// An id without a config entry is worth 0, and its sale then sends no energy.
int SellValue(const Ref<MergeItem>& item) {
    const MergeConfig* config = MergeManager::GetMergeData(item->mergeIdStr);
    return config ? config->sell : 0;
}

}  // namespace

DEFINE_COMPONENT(MergeControl)

void MergeControl::Start() {
    BoardScreen::Start();
    MergeManager::InitData();
    MergeManager::PayOpenedBox();
    LoadMap();
    ShowBoxNum();
    boxBtn->OnClick(this, &MergeControl::OnBoxEvent);
    shopBtn->OnClick(this, &MergeControl::OnShopEvent);
    sellBtn->OnClick(this, &MergeControl::OnSellEvent);
    // Before UpdateUi, which already asks the orders about every unlocked item.
    orderMgr->InitData();
    UpdateUi();
    Listen(this, Event::MergeAddItem, &MergeControl::OnMergeAddItem);
    Listen(this, Event::SaveMergeData, &MergeControl::OnSaveMergeData);
    Every(1, 1, &MergeControl::ShopTipTimer);

    // What the last visit was cut off in: routines need the screen to be shown.
    WhenShown(0, [this] {
        // An item that needs no more energy but is still locked gets an empty portion, which gives
        // AddEnergy the chance to complete it. The loop runs over a copy because completed items
        // leave the list.
        for (const Ref<MergeItem>& item : List<Ref<MergeItem>>(mergeLockList)) {
            if (item->NeedEnergy() == 0) item->AddEnergy(0);
        }
        ResumeInterruptedBox();
    });
    WhenInFront(0.2f, Bind(&MergeControl::GuideTip1));
}

void MergeControl::OnCloseEvent() {
    // A routine may be halfway through moving items, so the close request is ignored until it
    // ends.
    if (!isMerging) BoardScreen::OnCloseEvent();
}

void MergeControl::Close() {
    OnSaveMergeData();
    // The player who leaves the board before its guide's box has seen the month's opening.
    MergeManager::OpeningSeen();
    Destroy();
}

void MergeControl::OnMergeAddItem(const std::string& id) {
    if (HasEmptyCell()) {
        CreateItem(Random::Pick(GetEmptyVec()), id);
        UpdateUi();
    }
    OnSaveMergeData();
}

void MergeControl::UpdateUi() {
    CheckBroadAndOrder();
    orderMgr->UpdateOrderUi();
}

// Locked items are passed over, so their order mark is left as it was.
void MergeControl::CheckBroadAndOrder() {
    for (const Ref<MergeItem>& item : Items()) {
        if (!item->isLocked) item->SetOrderOk(orderMgr->CheckOrderBy(item->mergeIdStr));
    }
}

void MergeControl::OnAutoEvent() {
    if (isMerging || isTouch) return;
    // The selection goes first, because the sweep may use up the very item that the sell panel
    // shows.
    Trigger(Event::MergeSelectElement);
    HideMergeSell();
    StartRoutine(AutoMergeAtcion());
    ResetTip();
}

// Pairs off whatever can be merged in one pass. An item is marked as soon as it is tried, whether
// or not a partner is found, and the marks are cleared only after the wait.
Routine MergeControl::AutoMergeAtcion() {
    isMerging = true;
    for (const Ref<MergeItem>& item : Items()) {
        if (!item->IsFreeToPair()) continue;
        item->ResetTip();
        item->isMark = true;
        const Ref<MergeItem> partner = FindMergeItem2(item);
        if (!partner) continue;
        partner->isMark = true;
        CombineItem(item, partner);
        // A merge changes which cells are taken, so EndMerging is asked to try a waiting box
        // again.
        m_jumpIsDue = true;
    }
    co_await Wait(0.3f);
    // Asked for afresh, since the merges have changed what lies on the board.
    for (const Ref<MergeItem>& item : Items()) item->isMark = false;
    EndMerging();
}

void MergeControl::ShowMergeSell(const Ref<MergeItem>& item) {
    selectMergeItem = item;
    bottomPanel1->SetActive(true);
    bottomPanel2->SetActive(false);
    const MergeId id = item->mergeId;
    // An id whose kind is not above 0 has no name or picture, so title and icon are blanked rather
    // than left from the last selection.
    m_sellTitle->SetText(id.kind > 0 ? fmt::format("{} Level {}", id.KindName(), id.level) : "");
    m_sellIcon->SetSprite(id.kind > 0 ? id.Picture() : Sprite());
    m_sellValue->SetText("+{}", SellValue(item));
}

void MergeControl::HideMergeSell() {
    selectMergeItem = nullptr;
    bottomPanel1->SetActive(false);
    bottomPanel2->SetActive(true);
}

void MergeControl::OnSellEvent() {
    if (isTouch) return;
    if (const Ref<MergeItem> item = selectMergeItem) {
        AudioManger::PlaySound("button");
        // Must come before RemoveItem, as it reads the item's position and value.
        SetEnergyAction(item->WorldPosition(), SellValue(item));
        RemoveItem(item);
        // The sale has freed a cell, which may be what a waiting box needs to release its items.
        AutoJumpElement();
    }
    HideMergeSell();
    orderMgr->UpdateOrderUi();
}

// Splits the energy evenly over the first locked items and passes on what they cannot take. With
// 10 for two items that need 3 and 20, the share is 5: the first takes 3, the second 5, and the 2
// left over go round again. It ends when nothing is left over or no item is locked.
void MergeControl::SetEnergyAction(Vec2 worldPosition, int count, float delay) {
    // Counting the energy itself among the limits keeps each share at 1 or more: 2 energy goes to
    // two items at most.
    const int targets = std::min({count, mergeLockList.Count(), kMostEnergyTargets});
    if (targets <= 0) return;
    const int share = count / targets;
    int overflow = 0;
    // From a copy: an item leaves the list as soon as its energy is complete.
    for (const Ref<MergeItem>& item : List<Ref<MergeItem>>(mergeLockList.begin(), mergeLockList.begin() + targets)) {
        const int amount = std::min(item->NeedEnergy(), share);
        overflow += share - amount;
        SendEnergy(worldPosition, item, amount, delay);
    }
    SetEnergyAction(worldPosition, overflow, delay);
}

void MergeControl::SendEnergy(Vec2 worldPosition, const Ref<MergeItem>& item, int amount, float delay) {
    item->AddEnergy(amount, delay);
    const auto fly = [this, worldPosition, item] {
        // With a delay the item may be gone by the time the trail would start.
        if (!item) return;
        const Ref<Object> trail = Instantiate("effect/FlowerTrail2", boradRoot);
        trail->SetWorldPosition(worldPosition);
        trail->DestroyAfter(1);
        Tween(trail).MoveWorld(item->WorldPosition(), 0.4f);
    };
    if (delay > 0) {
        After(delay, fly);
    } else {
        fly();
    }
}

void MergeControl::ShopTipTimer() {
    // The test for merging comes first, so seconds spent merging are not counted. The hint appears
    // on the third counted tick.
    if (isMerging || ++ShowTipTime != kSecondsToHint) return;
    ShowTip();
    ResetTip();
}

void MergeControl::ShowTip() {
    List<Ref<MergeItem>> items = Items();
    // The pair is looked for from the lowest column up. A stable sort keeps the order of Items
    // within a column, so the same board gives the same hint.
    std::ranges::stable_sort(items, {}, [](const Ref<MergeItem>& item) { return item->col; });
    for (const Ref<MergeItem>& item : items) {
        const Ref<MergeItem> partner = item->IsFreeToPair() ? FindMergeItem2(item) : nullptr;
        if (!partner) continue;
        // Each of the two gets the other's cell. Only the first pair found is shown.
        item->SetTipAction(partner->Cell());
        partner->SetTipAction(item->Cell());
        return;
    }
}

}  // namespace vireo
