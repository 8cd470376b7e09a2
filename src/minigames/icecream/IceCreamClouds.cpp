// What a new highest level sets off: the strip scrolls, a key flies, clouds burst and the board slides down.

#include "core/Core.h"
#include "minigames/icecream/IceCreamScene.h"
#include "minigames/shared/DataTableParser.h"
#include "offers/PackManager.h"

namespace vireo {

using namespace IceCreamRules;

namespace {

/// The padlock's cell for each cloud order.
constexpr Array<Vec2, 8> clondLockPosList{
    {{0.5f, 3}, {2.5f, 3}, {5, 3}, {5, 5.5f}, {1.5f, 6}, {5, 7.5f}, {1, 9.5f}, {5, 12}}};

}  // namespace

void IceCreamScene::LoadCloudMap() {
    const BoardTable orders("UI/icecream_merge/merge_cloud_config", '\t', MapRow, MapCol);
    for (const BoardCell cell : AllCells()) {
        // Caps the table's numbers at 8, the count of padlock places. The board's order ends at 9
        // (level 12: 12 - 5 + 2), so a cloud capped at 8 does open, while one numbered 10 would
        // stay for good.
        const int order = std::min(orders.NumberAt(cell.x, cell.y), clondLockPosList.Count());
        if (order < m_state.currentCloudOrder) continue;
        const Ref<Object> cloud = Clone(cloubObj, cloudRoot);
        cloud->SetActive(true);
        cloud->SetLocalPosition(GetPoint(cell));
        // Lower clouds overlap higher ones.
        cloud->SetAsFirstSibling();
        cloudObj_Arr[cell.x][cell.y] = cloud;
        couldOrder_Arr[cell.x][cell.y] = order;
    }
    // Prepares the next group and the padlock with no bursts, after the grid is filled.
    InitCloud(false);
}

void IceCreamScene::InitCloud(bool ani) {
    bool hasNextClouds = false;
    for (const BoardCell cell : AllCells()) {
        Ref<Object>& cloud = cloudObj_Arr[cell.x][cell.y];
        const int order = couldOrder_Arr[cell.x][cell.y];
        if (!cloud || order > m_state.currentCloudOrder) continue;
        // The group that opens next stays on the board and only loses its first child; groups
        // above it are left as they are.
        if (order == m_state.currentCloudOrder) {
            cloud->Child(0)->SetActive(false);
            hasNextClouds = true;
            continue;
        }
        if (ani) Instantiate("game_prefabs/paomo", cloudRoot)->SetLocalPosition(cloud->LocalPosition());
        // `cloud` refers to the grid's own slot, so the exchange empties it and later passes skip
        // the cell.
        std::exchange(cloud, {})->Destroy();
    }
    UpdateCloudLockPosition(hasNextClouds);
    // An animated pass comes after a rise in order, so this runs at odd orders from 3 up, such as
    // 3 at level 6 and 5 at level 8.
    if (ani && m_state.currentCloudOrder % 2 == 1) OnShopEvent();
}

void IceCreamScene::UpdateCloudLockPosition(bool hasClouds) {
    cloubLockObj->SetActive(hasClouds);
    if (!hasClouds) return;
    cloubLockObj->SetAsLastSibling();
    // Orders count from 1 and the list from 0. At order 9 no clouds are left, so that case has
    // returned above.
    cloubLockObj->SetLocalPosition(GetPoint(clondLockPosList[m_state.currentCloudOrder - 1]));
}

void IceCreamScene::UpdateHighestMergedLevel(const Ref<IceCreamItem>& mergedItem) {
    // Once the board's highest level is the top one, the check below stops later merges, so the
    // grand prize is not awarded for them again.
    const int level = std::min(mergedItem->curLevel, kTopLevel);
    if (level <= m_state.highestMergedLevel) return;
    m_state.highestMergedLevel = level;
    // Dropping a key in flight loses nothing, because the order is worked out from the highest
    // level: if level 6 comes before the key for 5 lands, the order goes from 1 straight to 3.
    CancelCloudKeyAnimation();
    SyncTargetUnlockIndex(true);
    PackManager::GetPackData().icecream_total_score = level;
    PackManager::SaveData();
    AudioManger::PlaySound("merge/complete");
    Trigger(Event::IcecreamMergeShop);
    if (level == kTopLevel) AwardGrandPrize();
}

/// Only a strip that scrolls sends a key to the clouds.
void IceCreamScene::SyncTargetUnlockIndex(bool animateScroll) {
    if (!animateScroll) return iceCreamTarget->SetUnlockIndex(m_state.highestMergedLevel);
    const auto sendKey = [board = Ref<IceCreamScene>(this)](const Ref<Object>& key) {
        if (board) board->PlayTemporaryKeyAndAdvanceCloud(key);
    };
    iceCreamTarget->SetUnlockIndex(m_state.highestMergedLevel, true, sendKey);
}

void IceCreamScene::PlayTemporaryKeyAndAdvanceCloud(const Ref<Object>& temporaryKey) {
    CancelCloudKeyAnimation();
    temporaryCloudKey = temporaryKey;
    const auto arrive = [this] {
        CancelCloudKeyAnimation();
        SyncCloudOrderToHighestMergedLevel();
    };
    // With no key to fly, or no padlock to fly to, the clouds advance at once.
    if (!temporaryKey || !cloubLockObj->IsActiveSelf()) return arrive();
    cloudKeyTween = Tween(this).On(temporaryKey).DefaultEase(Ease::OutCubic).OnComplete(arrive);
    cloudKeyTween.MoveWorld(cloubLockObj->WorldPosition(), cloudKeyFlyDuration);
    cloudKeyTween.Scale(temporaryKey->Scale() * 0.65f, cloudKeyFlyDuration);
    AudioManger::PlaySound("fly_key");
}

void IceCreamScene::CancelCloudKeyAnimation() {
    cloudKeyTween.Kill();
    if (temporaryCloudKey) std::exchange(temporaryCloudKey, {})->Destroy();
}

void IceCreamScene::SyncCloudOrderToHighestMergedLevel() {
    AudioManger::PlaySound("merge/unlock");
    const int order = GetCloudOrderForMergedLevel(m_state.highestMergedLevel);
    // Levels 2 to 4 keep order 1, and level 13 gives 9 just as 12 does, so these open nothing.
    if (order <= m_state.currentCloudOrder) return;
    // Items left from an earlier slide go first, since the new slide kills the tween that was to
    // destroy them.
    DestroyPendingRemovedItems();
    m_state.currentCloudOrder = order;
    // Needs the new order, which decides the lines out of play, and has to precede the save:
    // `Items` skips those lines, so their items would be in neither the board nor the queue.
    ArchiveInactiveBottomRows();
    SaveBoard();
    UpdateBoardPosition(true);
    InitCloud(true);
}

void IceCreamScene::ArchiveInactiveBottomRows() {
    for (const BoardCell cell : AllCells()) {
        Ref<IceCreamItem>& item = merge_Arr[cell.x][cell.y];
        if (!item || IsActiveBoardCell(cell)) continue;
        m_state.removedElements.push_back(item->ToRecord());
        // The item leaves the grid now, but its object stays in view until the board has slid
        // down.
        pendingRemovedItems.push_back(std::exchange(item, {}));
    }
    RefreshRemovedElementUI();
}

void IceCreamScene::UpdateBoardPosition(bool animate) {
    boardMoveTween.Kill();
    // Counted from the initial position, so repeated moves don't add up. Order 7 takes (7 - 5) * 2
    // = 4 lines out of play and puts the board four cells lower.
    const float y = boardInitialAnchoredY - GridSize * static_cast<float>(InactiveLines());
    if (!animate) return boradRoot->SetAnchoredPosition({boradRoot->AnchoredPosition().x, y});
    boardMoveTween = Tween(boradRoot).MoveAnchoredY(y, boardMoveDuration).Eased(Ease::OutCubic);
    boardMoveTween.OnComplete(Bind(&IceCreamScene::DestroyPendingRemovedItems));
}

void IceCreamScene::DestroyPendingRemovedItems() {
    for (const Ref<IceCreamItem>& item : std::exchange(pendingRemovedItems, {})) item->Destroy();
}

}  // namespace vireo
