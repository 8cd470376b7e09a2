// The ice-cream board's cells and queue, and their way from and to the save.

#include "core/Core.h"
#include "minigames/icecream/IceCreamScene.h"
#include "minigames/shared/DataTableParser.h"
#include "offers/PackManager.h"

namespace vireo {

using namespace IceCreamRules;

namespace {

/// The middle of the bottom left cell.
constexpr Vec2 kFirstCentre{-285.5f, -669.5f};
constexpr int kFlightOrder = 20;

}  // namespace

// Fractions are allowed: {0.5, 3} is halfway between two neighbouring cells, which is how the
// padlock is placed.
Vec2 IceCreamScene::GetPoint(Vec2 cell) {
    return kFirstCentre + cell * GridSize;
}

BoardCell IceCreamScene::GetRowCol(Vec2 position) {
    // Half a cell is added so that flooring finds the cell around a centre: 0.4 cells past the
    // first centre gives floor(0.9) = 0, and 0.6 gives floor(1.1) = 1.
    const Vec2 cell = (position - kFirstCentre + GridSize / 2) / GridSize;
    return {FloorToInt(cell.x), FloorToInt(cell.y)};
}

List<BoardCell> IceCreamScene::AllCells() {
    List<BoardCell> cells;
    // Goes line by line from the bottom, with `x` the place across (0 to 6) and `y` the line (0 to
    // 14): i = 16 gives {2, 2}.
    for (int i = 0; i < MapRow * MapCol; ++i) cells.push_back({i % MapRow, i / MapRow});
    return cells;
}

bool IceCreamScene::IsActiveBoardCell(BoardCell cell) const {
    return IsInsideBoard(cell) && cell.y >= InactiveLines();
}

Ref<IceCreamItem> IceCreamScene::GetItem(BoardCell cell) const {
    // The check comes before the arrays are indexed, so a cell off the board or out of play gives
    // null.
    return IsActiveBoardCell(cell) ? merge_Arr[cell.x][cell.y] : nullptr;
}

List<Ref<IceCreamItem>> IceCreamScene::Items() const {
    List<Ref<IceCreamItem>> items;
    for (const BoardCell cell : AllCells()) {
        if (const Ref<IceCreamItem> item = GetItem(cell)) items.push_back(item);
    }
    return items;
}

List<BoardCell> IceCreamScene::EmptyCells() const {
    List<BoardCell> cells = AllCells();
    std::erase_if(cells, [this](BoardCell cell) { return !IsOpenCell(cell) || GetItem(cell); });
    return cells;
}

// Gives fewer cells than asked for when too few are free, so callers go by the count they get
// back.
List<BoardCell> IceCreamScene::TryGetRandomEmptyCells(int requiredCount) const {
    List<BoardCell> candidates = EmptyCells(), cells;
    while (cells.Count() < requiredCount && !candidates.empty()) cells.push_back(TakeAtRandom(candidates));
    return cells;
}

Ref<IceCreamItem> IceCreamScene::CreateItem(BoardCell cell, const std::string& id) {
    const Ref<IceCreamItem> item = Clone<IceCreamItem>(itemObj, elementRoot);
    item->SetActive(true);
    item->SetLocalPosition(GetPoint(cell));
    item->Init(cell, id);
    return merge_Arr[cell.x][cell.y] = item;
}

void IceCreamScene::RemoveBoardItem(const Ref<IceCreamItem>& item) {
    // The slot is emptied before the object is destroyed, so the grid no longer holds the item
    // from here on.
    merge_Arr[item->row][item->col] = nullptr;
    item->isSpawning = true;
    item->Destroy();
}

void IceCreamScene::LoadMap() {
    PackData& pack = PackManager::GetPackData();
    const auto saveData = pack.icecream_resetDate ? std::nullopt : IceCreamBoardSaveData::TryLoadBoardSave();
    // A pending reset ignores the file and lays out the initial map. The calls below work from the
    // order and level in `m_state`, so it has to be filled first.
    saveData ? LoadMapFromSave(*saveData) : FirstLoadMap();
    LoadCloudMap();
    UpdateBoardPosition(false);
    SyncTargetUnlockIndex(false);
    // Writes a board that was just laid out, or one whose order was raised while loading;
    // otherwise the file already matches.
    if (!saveData || saveData->currentCloudOrder != m_state.currentCloudOrder) SaveBoard();
    // Only now, or a crash could carry last month's board into this one.
    if (std::exchange(pack.icecream_resetDate, false)) PackManager::SaveData();
}

void IceCreamScene::FirstLoadMap() {
    const BoardTable layout("UI/icecream_merge/merge_map_config", '\t', MapRow, MapCol);
    for (const BoardCell cell : AllCells()) {
        if (const std::optional<std::string> id = layout.TextAt(cell.x, cell.y)) CreateItem(cell, *id);
    }
}

void IceCreamScene::LoadMapFromSave(const IceCreamBoardSaveData& saveData) {
    m_state = saveData;
    // While the board is open its items live in `merge_Arr`, and `SaveBoard` appends them to a
    // copy of `m_state`. Records left here would be saved twice.
    m_state.elements.clear();
    m_state.currentCloudOrder = saveData.ResolveCloudOrder();
    for (const ElementData& element : saveData.elements) {
        if (const BoardCell cell{element.row, element.col}; IsActiveBoardCell(cell)) {
            CreateItem(cell, element.id);
        } else {
            m_state.removedElements.push_back(element);
        }
    }
}

void IceCreamScene::SaveBoard() const {
    IceCreamBoardSaveData saveData = m_state;
    for (const Ref<IceCreamItem>& item : Items()) saveData.elements.push_back(item->ToRecord());
    saveData.Write();
}

// With five items and three free cells, the first three fly in and the last two go to the end of
// the queue. Nothing is saved here, so that is left to the caller.
void IceCreamScene::SpawnOrStore(const List<ElementData>& items, Vec2 worldPosition, Flight flight) {
    const List<BoardCell> cells = TryGetRandomEmptyCells(items.Count());
    for (int i = 0; i < cells.Count(); ++i)
        PlayItemSpawnAnimation(CreateItem(cells[i], items[i].id), worldPosition, flight);
    m_state.removedElements.insert(m_state.removedElements.end(), items.begin() + cells.Count(), items.end());
    RefreshRemovedElementUI();
}

// The item already holds its cell in the grid; only its picture travels. `isSpawning` and the
// raised sorting order last until it lands.
void IceCreamScene::PlayItemSpawnAnimation(const Ref<IceCreamItem>& item, Vec2 spawnWorldPosition, Flight flight) {
    item->isSpawning = true;
    item->SetWorldPosition(spawnWorldPosition);
    item->SetScale(0.6f);
    item->SetSortingOrder(kFlightOrder);
    Tween jump(item);
    jump.Jump(GetPoint(item->Cell()), flight.height, 0.55f).Eased(Ease::OutSine);
    jump.Scale(1, flight.growSeconds).Eased(Ease::OutBack);
    jump.OnComplete([item] {
        item->ClearSortingOrder();
        item->isSpawning = false;
    });
}

void IceCreamScene::AddremovedElements(int overflowCount) {
    if (overflowCount <= 0) return;
    List<ElementData>& queue = m_state.removedElements;
    queue.insert(queue.end(), overflowCount, ElementData::IceCream());
    RefreshRemovedElementUI();
    SaveBoard();
}

void IceCreamScene::OnRemoveListEvent() {
    if (m_state.removedElements.empty() || m_guideStep == GuideStep::Landing) return;
    // Checked before the queue is touched: with no free cell, `SpawnOrStore` would move the oldest
    // item to the back.
    if (EmptyCells().empty()) return Utils::ShowGuideTip2(kNoSpaceTip);
    // A copy, since removing the front entry changes what a reference to it would show.
    const ElementData oldest = m_state.removedElements.front();
    m_state.removedElements.RemoveAt(0);
    SpawnOrStore({oldest}, removeListBtn->WorldPosition());
    SaveBoard();
    AudioManger::PlaySound("merge/drag_item");
}

// Belongs after a change to the queue, for both the number and the button, which is hidden while
// nothing waits.
void IceCreamScene::RefreshRemovedElementUI() {
    removeNumText->SetText(m_state.removedElements.Count());
    removeListBtn->SetActive(!m_state.removedElements.empty());
}

}  // namespace vireo
