#pragma once

#include "M3Editer/Catalogue.h"
#include "M3Editer/Layers.h"
#include "engine/Engine.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"

namespace vireo {

class Chess;
class MapGround;

/// The level editor: docs/editor.md. A cell is (r, c), its column from the left and its row from the bottom.
class EditerScene : public Component, private LayerGrids {
    COMPONENT(EditerScene, Component, geziObj, gameRoot, mapGround, inputLevel, messageBox, dropMapCol, dropMapRow,
              dropKind, dropType, dropLevel, dropDiff, dropStreak, specifiedInput, boardSps, tpSps, setupSps,
              m_spawnerIcons, m_curImage, boardLayer, boxLayer, obstacleLayer, floorLayer, cageLayer, paoLayer,
              grassLayer, tpLayer, showTargetText, moveInput, targetInputs, targetDrops, creatorInputs, deleteSp,
              deleteSp2, deleteBtn, m_noBoardHint, m_brushHint)

public:
    /// The running editor.
    static Ref<EditerScene>& editer() { return AppLocal<Ref<EditerScene>>(); }

    // EditerScene.cpp: the board.
    /// Begins an empty board of the chosen size.
    void JihuoGround();
    /// Applies the brush.
    void OnClick(int r, int c);

    // EditerBrushes.cpp
    /// `index` is a `CellCode`.
    void SeletBorad(int index);
    /// `type` is an `ObjectType`.
    void SeletObjType(int type);
    /// `type` is a `SpecialType` less one.
    void SeletSpecailType(int type);
    /// `type` is a `TeleportType`.
    void TpClick(int type);
    /// `kind` is a `SpawnerCode`.
    void SetupClick(int kind);
    /// Gives the brush the typed note.
    void OnOkEvent();
    /// Turns the eraser on or off.
    void OnDeleteClick();

    // EditerObjects.cpp
    void ShowElementNum();

    // EditerFiles.cpp. The first four ask before they act.
    void OnSaveEvent();
    void OnOpenEvent();
    void OnNextOpen() { OpenNeighbour(1); }
    void OnPreOpen() { OpenNeighbour(-1); }
    void OnSaveData();
    void OnOpenData();
    /// Plays the level's file as it was last saved.
    void OnTestLevel();
    /// The level as a save would write it. Throws when a field holds no number.
    MapData BuildLevel() const;

private:
    ACTIONS(EditerScene, &EditerScene::JihuoGround, &EditerScene::SeletBorad, &EditerScene::SeletObjType,
            &EditerScene::SeletSpecailType, &EditerScene::TpClick, &EditerScene::SetupClick, &EditerScene::OnOkEvent,
            &EditerScene::OnDeleteClick, &EditerScene::ShowElementNum, &EditerScene::OnSaveEvent,
            &EditerScene::OnOpenEvent, &EditerScene::OnNextOpen, &EditerScene::OnPreOpen, &EditerScene::OnTestLevel)

    // EditerScene.cpp
    void Start() override;
    void ShowMessage(std::string text, Action onYes = {});
    /// What `work` throws is logged and shown under `heading`; false then.
    bool Attempt(std::string_view heading, const Action& work);
    void ResetBoard(int columns, int rows);
    void InitUi();
    Vec2 GetPoint(int r, int c) const;
    /// Row by row from the top, as files list them.
    List<CellPos> CellsInFileOrder() const;
    int CellValue(CellPos cell) const { return BoradData[cell.x][height - 1 - cell.y]; }
    void AddBoardCeil(int r, int c, int index);
    /// Works the outline out again.
    void JihuoBorad();

    // EditerBrushes.cpp
    void BeginBrush(ObjectType type);
    void setDropdown(ObjectType type);
    void OnDropKind();
    void OnDropType();
    void OnDropLevel();
    void SetNote(std::string note);
    /// What the brush would put on the cell.
    ObjElement BrushEntry(CellPos cell) const;

    // EditerObjects.cpp
    LayerGrid& GridOf(const Layer& layer) { return this->*layer.grid; }
    const LayerGrid& GridOf(const Layer& layer) const { return this->*layer.grid; }
    void PlaceObject(const Layer& layer, const ObjElement& entry);
    void RemoveObject(const Layer& layer, CellPos cell);
    /// The layer's entries in file order.
    List<ObjElement> EntriesOf(const Layer& layer) const;
    /// Null for an exit, which has no number.
    int* TeleportCounter(int type);
    Ref<Object> MarkParent(ObjectType layer) const;
    Sprite MarkSprite(ObjectType layer, const ObjElement& entry) const;
    /// A copy of the preview.
    Ref<Image> CreateMark(const Ref<Object>& parent, Sprite sprite, CellPos cell, const MarkPose& pose) const;
    /// Of the preview or a mark; an empty text or picture is hidden.
    static void SetLabel(const Ref<Object>& mark, std::string text);
    static void SetBadge(const Ref<Object>& mark, Sprite icon);

    // EditerFiles.cpp
    /// False, with a notice, when the level field is empty.
    bool HasLevelText();
    void OpenNeighbour(int step);
    void OnDropDifficulty();
    /// Throws unless all of `map` can be shown.
    void CheckOpenable(const MapData& map) const;
    void ShowSettings(const MapData& map);
    void ShowBoard(const MapData& map);

    Catalogue m_catalogue;

    // The level.
    bool isJihuoMap = false;  ///< a board has been begun or opened
    int height = 9;
    int width = 9;
    int difficulty = 0;
    Grid<int> BoradData;       ///< `CellCode`s by column, and by row from the top
    List<int> GroundDataList;  ///< corner codes, as a file stores them
    Grid<Ref<Object>> boardObjArr;
    Grid<Ref<Chess>> m_cells;
    int m_tpDownIndex = 0;
    int m_tpUpIndex = 0;

    // The brush; the dropdowns hold its kind, type and level.
    ObjectType m_objectType = ObjectType::BORAD;
    int m_boardType = 0;
    int m_tpType = 0;
    int m_onlyKind = 0;  ///< the `SpawnerCode`
    std::string m_specified;
    bool m_isDelete = false;

    // The scene.
    std::string geziObj, messageBox;  ///< templates
    Ref<Object> gameRoot, boardLayer, boxLayer, obstacleLayer, floorLayer, cageLayer, paoLayer, grassLayer, tpLayer;
    Ref<Object> m_noBoardHint, m_brushHint;
    Ref<MapGround> mapGround;
    Ref<Dropdown> dropMapCol, dropMapRow;  ///< the height and the width, largest first
    Ref<Dropdown> dropKind, dropType, dropLevel, dropDiff, dropStreak;
    List<Ref<Dropdown>> targetDrops;
    Ref<InputField> inputLevel, specifiedInput, moveInput;
    List<Ref<InputField>> targetInputs, creatorInputs;
    Ref<Text> showTargetText;
    Ref<Image> m_curImage, deleteBtn;
    List<Sprite> boardSps, tpSps;
    List<Sprite> setupSps;  ///< as drawn, and as read from a file
    List<Ref<Image>> m_spawnerIcons;
    Sprite deleteSp, deleteSp2;
};

}  // namespace vireo
