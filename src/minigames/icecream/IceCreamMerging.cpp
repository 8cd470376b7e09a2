// Merges and moves on the ice-cream board, their gifts, and the auto-merge.

#include "core/Core.h"
#include "minigames/icecream/IceCreamScene.h"

namespace vireo {
namespace {

using Item = Ref<IceCreamItem>;

/// From this ice-cream level on, a merge gives a tool and a coin of these levels; 0 is none.
struct Gift {
    int fromLevel, tool, coin;
};
// The first row reached wins, so the rows must run from high to low. Level 10 skips the first and
// gives a tool of level 2 and a coin of level 1; level 4 gives nothing.
constexpr Gift kGifts[] = {{11, 2, 2}, {9, 2, 1}, {7, 1, 1}, {5, 1, 0}};

constexpr BoardCell kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

struct AutoMergePair {
    Item movingItem, targetItem;
};

// The list may contain the target itself, since CanMergeWith refuses an item paired with itself.
Item FindMover(const List<Item>& items, const Item& target) {
    const auto found = std::ranges::find_if(items, [&](const Item& item) { return item->CanMergeWith(target); });
    return found == items.end() ? nullptr : *found;
}

/// The items of the lowest level at which any two can merge.
List<Item> AtLowestMergeableLevel(List<Item> items) {
    int lowest = IceCreamRules::kTopLevel;
    for (const Item& item : items) {
        // Levels are compared across all families. With levels 1, 2, 2, 3, 3 of one family, all
        // free, the lone 1 has no partner and the answer is 2.
        if (item->curLevel < lowest && FindMover(items, item)) lowest = item->curLevel;
    }
    std::erase_if(items, [lowest](const Item& item) { return item->curLevel != lowest; });
    return items;
}

/// Locked items are served first; of two free ones the earlier moves.
List<AutoMergePair> PairUp(const List<Item>& items) {
    List<AutoMergePair> pairs;
    // Shrinks with each pair, so that no item is in two. A merge removes its mover, and a second
    // pair would then refer to an item that is gone.
    List<Item> unpaired = items;
    const auto pair = [&](const Item& moving, const Item& target) {
        if (!moving || !target) return;
        pairs.push_back({moving, target});
        unpaired.Remove(moving);
        unpaired.Remove(target);
    };
    // With A and B free and C under one layer, all alike, A goes to C and B stays. Were the free
    // ones paired first, A and B would use each other up and C would stay locked.
    for (const Item& item : items) {
        if (item->IsLocked()) pair(FindMover(unpaired, item), item);
    }
    for (const Item& item : items) {
        // FindMover gives an item that could move here, and the roles are then exchanged. Both are
        // free, so the rule holds in either direction.
        if (!item->IsLocked() && unpaired.Contains(item)) pair(item, FindMover(unpaired, item));
    }
    return pairs;
}

}  // namespace

bool IceCreamScene::CombineItems(const Item& movingItem, const Item& targetItem) {
    if (!movingItem->CanMergeWith(targetItem)) return false;
    // The level rises before the gifts are chosen, so two ice creams of level 4 earn the gift of
    // level 5.
    targetItem->UpgradeLevel();
    targetItem->UnlockOneLayer();
    AudioManger::PlaySound("merge/merge1");
    targetItem->SetScaleAni();
    Instantiate("UI/merge/sparkle", elementRoot)->SetLocalPosition(GetPoint(targetItem->Cell()));
    RemoveBoardItem(movingItem);
    UnlockAdjacentSecondLayer(targetItem->Cell());
    if (targetItem->IsBasicElement()) {
        SpawnBasicMergeRewards(targetItem);
        Guarded([&] { UpdateHighestMergedLevel(targetItem); });
    }
    // SpawnOrStore does not save, so the gifts rely on this call, as do the new level and the
    // opened locks.
    SaveBoard();
    return true;
}

void IceCreamScene::UnlockAdjacentSecondLayer(BoardCell centre) {
    for (const BoardCell step : kNeighbours) UnlockSecondLayerAt({centre.x + step.x, centre.y + step.y});
}

// A merge at the edge asks for cells off the board too. Going from two layers to one is what lets
// CanMergeWith accept the item as a target.
void IceCreamScene::UnlockSecondLayerAt(BoardCell cell) {
    const Item item = GetItem(cell);
    if (item && item->lockLv == 2) item->UnlockOneLayer();
}

void IceCreamScene::SpawnBasicMergeRewards(const Item& mergedItem) {
    const auto gift = std::ranges::find_if(kGifts, [&](Gift row) { return mergedItem->curLevel >= row.fromLevel; });
    if (gift == std::end(kGifts)) return;
    List<ElementData> gifts{ElementData::Tool(gift->tool)};
    if (gift->coin > 0) gifts.push_back(ElementData::Coin(gift->coin));
    SpawnOrStore(gifts, elementRoot->LocalToWorld(GetPoint(mergedItem->Cell())), kGiftFlight);
    AudioManger::PlaySound("merge/drag_item");
}

bool IceCreamScene::MoveOrSwapItem(const Item& movingItem, BoardCell target) {
    const BoardCell source = movingItem->Cell();
    const Item other = GetItem(target);
    if (!movingItem->IsMovable() || !IsOpenCell(target) || target == source) return false;
    if (other && !other->IsMovable()) return false;
    // Also serves an empty target, whose empty slot goes to the source. The grid and each item's
    // own cell must change together, as a later drop starts from the item's cell.
    std::swap(merge_Arr[source.x][source.y], merge_Arr[target.x][target.y]);
    movingItem->SetGridPosition(target);
    movingItem->SnapToGrid();
    if (other) {
        other->SetGridPosition(source);
        other->SnapToGrid();
    }
    SaveBoard();
    return true;
}

void IceCreamScene::AutoCombineLowestLevel() {
    if (m_guideStep != GuideStep::Landing) TryAutoCombineLowestLevel();
}

// All pairs are chosen before the first merge, so a result is not merged again in the same run:
// four free ice creams of level 1 become two of level 2. CombineItems checks each pair again, as
// an earlier merge may have changed the board.
bool IceCreamScene::TryAutoCombineLowestLevel() {
    bool merged = false;
    for (const AutoMergePair& pair : PairUp(AtLowestMergeableLevel(Items())))
        merged |= CombineItems(pair.movingItem, pair.targetItem);
    return merged;
}

}  // namespace vireo
