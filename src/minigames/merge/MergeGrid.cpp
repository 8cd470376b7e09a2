// The merge board's cells: their places and contents, and their way from and to the save.

#include "core/Core.h"
#include "minigames/merge/MergeControl.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/DataTableParser.h"

namespace vireo {
namespace {

constexpr BoardCell kMiddle{MergeControl::MapRow / 2, MergeControl::MapCol / 2};

List<BoardCell> CellsInBoardOrder() {
    List<BoardCell> cells;
    // A cell's x, called row, runs from left to right, and its y, called col, runs upwards. The
    // top line is therefore the highest col, and the outer loop counts down.
    for (int col = MergeControl::MapCol - 1; col >= 0; --col) {
        for (int row = 0; row < MergeControl::MapRow; ++row) cells.push_back({row, col});
    }
    return cells;
}

}  // namespace

Vec2 MergeControl::GetPoint(BoardCell cell) {
    // The middle cell {3, 4} lies at the origin, so {0, 8}, the top left corner, is at (-288,
    // 384).
    return Vec2(cell.x - kMiddle.x, cell.y - kMiddle.y) * GridSize;
}

BoardCell MergeControl::GetRowCol(Vec2 position) {
    // Rounds to the nearest cell centre: an x of 130 is 1.35 cells from the middle and gives 4.
    return {RoundToInt(position.x / GridSize) + kMiddle.x, RoundToInt(position.y / GridSize) + kMiddle.y};
}

List<Ref<MergeItem>> MergeControl::Items() const {
    List<Ref<MergeItem>> items;
    for (const BoardCell cell : CellsInBoardOrder()) {
        if (const Ref<MergeItem> item = GetMergeItem(cell)) items.push_back(item);
    }
    return items;
}

List<BoardCell> MergeControl::GetEmptyVec() const {
    List<BoardCell> cells = CellsInBoardOrder();
    std::erase_if(cells, [this](BoardCell cell) { return static_cast<bool>(GetMergeItem(cell)); });
    return cells;
}

Ref<MergeItem> MergeControl::FindMergeItem(std::string_view mergeId) const {
    for (const Ref<MergeItem>& item : Items()) {
        if (!item->isLocked && !item->isLanding && item->mergeIdStr == mergeId) return item;
    }
    return {};
}

Ref<MergeItem> MergeControl::FindMergeItem2(const Ref<MergeItem>& item) const {
    for (const Ref<MergeItem>& other : Items()) {
        // Only the other item is tested for being free; whether the given one may pair is for the
        // caller to know. Boxes share kind 0 and compare equal, and IsFreeToPair is what rules
        // them out.
        if (other != item && other->mergeId == item->mergeId && other->IsFreeToPair()) return other;
    }
    return {};
}

Ref<MergeItem> MergeControl::CreateItem(BoardCell cell, const std::string& id) {
    const Ref<MergeItem> item = Clone<MergeItem>(itemObj, boradRoot);
    item->SetActive(true);
    item->SetLocalPosition(GetPoint(cell));
    item->Init(cell, id);
    // Overwrites the grid's entry without destroying what stood there, so the cell must be on the
    // board and empty.
    return merge_Arr[cell.x][cell.y] = item;
}

void MergeControl::RemoveItem(const Ref<MergeItem>& item) {
    SetEmpty(item->Cell());
    item->Destroy();
}

void MergeControl::CombineItem(const Ref<MergeItem>& rising, const Ref<MergeItem>& consumed) {
    // The consumed item leaves the grid before UpdateLevel refreshes the orders' display.
    RemoveItem(consumed);
    rising->UpdateLevel();
    AudioManger::PlaySound("merge/merge1");
    Instantiate("UI/merge/sparkle", boradRoot)->SetLocalPosition(GetPoint(rising->Cell()));
}

void MergeControl::ChangeMergeItem(const Ref<MergeItem>& item, BoardCell target) {
    // Read first, because SetGridPosition changes the item's own cell. An empty target works too,
    // as the swap then moves a null into the source, but the target must be on the board: the swap
    // indexes the grid unchecked.
    const BoardCell source = item->Cell();
    if (const Ref<MergeItem> other = GetMergeItem(target)) other->SetGridPosition(source);
    item->SetGridPosition(target);
    std::swap(merge_Arr[source.x][source.y], merge_Arr[target.x][target.y]);
}

void MergeControl::LoadMap() {
    if (MergeManager::GetMergeConfigData().IsBuilt()) {
        LoadSavedMap();
    } else {
        FirstLoadMap();
        // With the orders that the opening makes, in the same frame: a board whose orders are on disk without its
        // layout would open empty.
        OnSaveMergeData();
    }
    mergeLockList = Items();
    std::erase_if(mergeLockList, [](const Ref<MergeItem>& item) { return !item->isLocked; });
    // Sorted by the full price, not by what is still missing: an item at 90 of 100 comes after one
    // at 0 of 50. Equal prices keep board order, as the sort is stable.
    std::ranges::stable_sort(mergeLockList, {}, [](const Ref<MergeItem>& item) { return item->maxEnergy; });
}

void MergeControl::FirstLoadMap() {
    const BoardTable energies("UI/merge/lock_score", ',', MapRow, MapCol);
    const BoardTable layout("UI/merge/merge_map", ',', MapRow, MapCol);
    for (const BoardCell cell : CellsInBoardOrder()) {
        const std::optional<std::string> id = layout.TextAt(cell.x, cell.y);
        // A damaged number must not open a reward box for nothing.
        if (id) CreateItem(cell, *id)->SetEnergy(0, std::max(energies.NumberAt(cell.x, cell.y), 1));
    }
}

void MergeControl::LoadSavedMap() {
    for (const MergeData& saved : MergeManager::GetMergeConfigData().dataList) {
        const BoardCell cell{saved.row, saved.col};
        // Of two records for one cell the first wins. The rejected one is gone from the list at
        // the next save, which rebuilds it from the grid.
        if (!IsOnBoard(cell) || GetMergeItem(cell)) {
            Log::Error("{} has an item that cannot stand at {},{}", MergeManager::kFileName, cell.x, cell.y);
            continue;
        }
        const Ref<MergeItem> item = CreateItem(cell, saved.ids);
        item->SetEnergy(saved.curSocre, saved.maxSocre);
        // Must follow SetEnergy, which locks the item whatever its energy; in the reverse order
        // each restored item would come back locked.
        item->setIsLock(saved.islocked);
    }
}

void MergeControl::OnSaveMergeData() {
    List<MergeData>& dataList = MergeManager::GetMergeConfigData().dataList;
    dataList.clear();
    // Items that are still hidden in their box have their cells already, so they are saved as
    // well.
    for (const Ref<MergeItem>& item : Items()) dataList.push_back(item->ToRecord());
    MergeManager::SaveData();
}

}  // namespace vireo
