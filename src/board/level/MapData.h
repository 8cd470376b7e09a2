#pragma once

#include <string>

#include "board/level/Kinds.h"
#include "engine/io/Reflect.h"

namespace vireo {

constexpr int kMaxBoardWidth = 9;
constexpr int kMaxBoardHeight = 11;
constexpr int kMaxGoals = 4;

/// A board cell, or a step between cells: x counts columns from the left, y rows from the bottom.
struct CellPos {
    int x = 0;
    int y = 0;
    RECORD(CellPos, x, y)

    friend bool operator==(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }
    friend CellPos operator+(CellPos a, CellPos b) { return {a.x + b.x, a.y + b.y}; }
    friend CellPos operator-(CellPos a, CellPos b) { return {a.x - b.x, a.y - b.y}; }
};

constexpr CellPos kStepLeft{-1, 0};
constexpr CellPos kStepRight{1, 0};
constexpr CellPos kStepUp{0, 1};
constexpr CellPos kStepDown{0, -1};
constexpr CellPos kSteps[] = {kStepRight, kStepDown, kStepLeft, kStepUp};

/// A goal: `num` of the `Goal` with the id `type`.
struct Target {
    int type = 0;
    int num = 0;
    RECORD(Target, type, num)
};

/// A row of the spawn table: the colour or `CreatorCode` `k` with the weight `v`.
struct Creator {
    int k = 0;
    int v = 0;
    RECORD(Creator, k, v)
};

/// One placed object. What its fields mean depends on the list it is in: see Kinds.h.
struct ObjElement {
    int kind = 0;
    int type = 0;
    int level = 0;
    std::string specified;
    int x = 0;
    int y = 0;
    RECORD(ObjElement, kind, type, level, specified, x, y)

    CellPos Pos() const { return {x, y}; }

    template <class Kind>
    bool Is(Kind wanted) const {
        return kind == Code(wanted);
    }
};

/// A level file, "maps/map<N>". The game does not read `mode`, `objPaoPao`, `objGrass` or `objIce`.
struct MapData {
    int mode = 0;
    int width = 9;
    int height = 9;
    int move = 20;
    int difficulty = 0;
    List<Target> targets;
    List<Creator> creators;
    List<int> boradData;   ///< A `CellCode` for each cell, top row first.
    List<int> groundData;  ///< The outline's corner codes, top row first: see GroundCodes.h.
    List<ObjElement> objBoxes;
    List<ObjElement> objObstacles;
    List<ObjElement> objBigObstacles;
    List<ObjElement> objCage;
    List<ObjElement> objPaoPao;
    List<ObjElement> objFloor;
    List<ObjElement> objGrass;
    List<ObjElement> objRubber;
    List<ObjElement> objIce;
    List<ObjElement> objTp;
    List<ObjElement> objSetup;
    RECORD(MapData, mode, width, height, move, difficulty, targets, creators, boradData, groundData, objBoxes,
           objObstacles, objBigObstacles, objCage, objPaoPao, objFloor, objGrass, objRubber, objIce, objTp, objSetup)

    bool Contains(CellPos cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }

    /// Where `cell` is in `boradData`.
    int IndexOf(CellPos cell) const { return cell.x + width * (height - 1 - cell.y); }

    /// Cells off the board count as solid.
    CellCode CodeAt(CellPos cell) const {
        return Contains(cell) ? static_cast<CellCode>(boradData.at(IndexOf(cell))) : CellCode::Solid;
    }

    bool IsPlayable(CellPos cell) const { return CodeAt(cell) >= CellCode::Playable; }

    /// New pieces enter the playable cells of the top row and those directly below a masked cell.
    bool IsSpawnCell(CellPos cell) const {
        return IsPlayable(cell) && (cell.y == height - 1 || CodeAt(cell + kStepUp) == CellCode::Masked);
    }
};

}  // namespace vireo
