/*
 * Starts the editor and keeps the board, its cell codes and its outline. A board begins in
 * ResetBoard, with a size from the dropdowns or from an opened file, and all grids and screen
 * objects are replaced there. After that AddBoardCeil changes one cell at a time and JihuoBorad
 * works out the corner codes from the cells. OnClick sends a click to the board, to PlaceObject or
 * to RemoveObject, depending on the brush and the eraser.
 */
#include "M3Editer/EditerScene.h"

#include "M3Editer/Chess.h"
#include "M3Editer/MessageBox.h"
#include "board/level/GroundCodes.h"
#include "core/base/Global.h"
#include "obstacles/MapGround.h"

namespace vireo {

DEFINE_COMPONENT(EditerScene)

void EditerScene::Start() {
    editer() = this;
    SetScale(Screen::NarrowFactor());
    Global().UIRoot = Scene::Find("Canvas/UIRoot");
    Global().UIRoot2 = Scene::Find("Canvas/UIRoot2");
    dropKind->changed.Add(this, &EditerScene::OnDropKind);
    dropType->changed.Add(this, &EditerScene::OnDropType);
    dropLevel->changed.Add(this, &EditerScene::OnDropLevel);
    dropDiff->changed.Add(this, &EditerScene::OnDropDifficulty);
    specifiedInput->submitted.Add(this, &EditerScene::OnOkEvent);

    // Goals and brushes come from the catalogue, so without it the rest of the setup is skipped.
    if (!Attempt("The catalog cannot be read", [this] { m_catalogue = Catalogue::Load(); })) return;
    for (const Ref<Dropdown>& drop : targetDrops) drop->AddOptions(m_catalogue.GoalNames());
    SeletBorad(Code(CellCode::Playable));
    inputLevel->SetText(std::to_string(Global().curLevel));
}

void EditerScene::ShowMessage(std::string text, Action onYes) {
    Instantiate<MessageBox>(messageBox, Parent())->Init(std::move(onYes), std::move(text));
}

// Nothing is rolled back: work that can throw should do so before it changes any state.
bool EditerScene::Attempt(std::string_view heading, const Action& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", heading, error.what());
        ShowMessage(fmt::format("{}:\n{}", heading, error.what()));
        return false;
    }
}

void EditerScene::JihuoGround() {
    // Row 0 is the largest size: with a limit of 9, row 2 gives 7. The width comes from dropMapRow
    // and the height from dropMapCol.
    ResetBoard(kMaxBoardWidth - dropMapRow->value, kMaxBoardHeight - dropMapCol->value);
    Log::Info("row : {}", width);
    Log::Info("col : {}", height);
    JihuoBorad();
}

void EditerScene::ResetBoard(int columns, int rows) {
    isJihuoMap = true;
    // Both sizes are set first because the grids, InitUi and GetPoint read them.
    width = columns;
    height = rows;
    BoradData = {width, height};
    boardObjArr = {width, height};
    // New grids drop the entries but not the marks on screen; InitUi removes those by emptying
    // their parents.
    for (const Layer& layer : Layer::All()) GridOf(layer) = {width, height};
    InitUi();
}

void EditerScene::InitUi() {
    m_noBoardHint->SetActive(false);
    gameRoot->DestroyChildren();
    boardLayer->DestroyChildren();
    for (const Layer& layer : Layer::All()) MarkParent(layer.type)->DestroyChildren();

    m_cells = {width, height};
    for (const auto [x, y] : CellRange(width, height)) {
        const Ref<Chess> cell = m_cells[x][y] = Instantiate<Chess>(geziObj, gameRoot);
        cell->SetName(fmt::format("cell{}_{}", x, y));
        cell->SetLocalPosition(GetPoint(x, y));
        cell->x = x;
        cell->y = y;
    }
    // No teleport is left, so numbering starts again at 1.
    m_tpDownIndex = m_tpUpIndex = 0;
}

Vec2 EditerScene::GetPoint(int r, int c) const {
    // Puts the board's middle at the origin. On a width of 9, column 0 lies 4 cells to the left
    // and column 4 at 0.
    return (Vec2(r, c) + 0.5f - Vec2(width, height) / 2.f) * kCellSize;
}

List<CellPos> EditerScene::CellsInFileOrder() const {
    List<CellPos> cells;
    for (const auto [x, rowFromTop] : CellRange(width, height)) cells.push_back({x, height - 1 - rowFromTop});
    return cells;
}

void EditerScene::OnClick(int r, int c) {
    // The board brush paints even while the eraser is on.
    if (m_objectType == ObjectType::BORAD) {
        AddBoardCeil(r, c, m_boardType);
        return JihuoBorad();
    }
    const Layer& brush = Layer::Of(m_objectType);
    if (!m_isDelete) return PlaceObject(brush, BrushEntry({r, c}));
    for (const Layer& layer : Layer::All()) {
        if (brush.Erases(layer.type)) RemoveObject(layer, {r, c});
    }
}

void EditerScene::AddBoardCeil(int r, int c, int index) {
    // The grid counts rows from the top: with a height of 9, row 0 from the bottom is stored in
    // row 8. CellValue turns the row in the same way and must change with this.
    BoradData[r][height - 1 - c] = index;
    m_cells[r][c]->ShowStartsEmpty(index == Code(CellCode::StartsEmpty));
    if (const Ref<Object> old = std::exchange(boardObjArr[r][c], nullptr)) old->Destroy();
    // Codes from 0 up draw nothing, so painting one just removes the old mark.
    if (index < 0) boardObjArr[r][c] = CreateMark(boardLayer, boardSps[-index], {r, c}, {});
}

void EditerScene::JihuoBorad() {
    GroundDataList = BuildGroundCodes(width, height, [this](CellPos cell) { return CellValue(cell) >= 0; });
    mapGround->setData(width, height, GroundDataList);
}

}  // namespace vireo
