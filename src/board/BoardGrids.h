#pragma once

#include <memory>

#include "board/level/MapData.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace vireo {

class Cage;
class Element;
class Floor;
class Obstacle;

/// A cell's side in board units.
inline constexpr float kCellSize = 80;
inline constexpr CellPos kNoCell{-1, -1};

/// A `Grid` whose copies all show the same cells.
template <class T>
class SharedGrid {
public:
    SharedGrid() : SharedGrid(0, 0) {}
    SharedGrid(int width, int height, const T& value = {}) : m_cells(std::make_shared<Grid<T>>(width, height, value)) {}

    List<T>& operator[](int r) const { return (*m_cells)[r]; }
    T& operator[](CellPos cell) const { return (*m_cells)[cell.x][cell.y]; }
    void Fill(const T& value) const { m_cells->Fill(value); }
    operator Grid<T>&() const { return *m_cells; }

private:
    std::shared_ptr<Grid<T>> m_cells;
};

/// Every cell of a board, row by row from the bottom and each row from the left.
class CellRange {
public:
    struct Iterator {
        CellPos cell;
        int width;

        CellPos operator*() const { return cell; }
        void operator++() { cell = cell.x + 1 < width ? cell + kStepRight : CellPos{0, cell.y + 1}; }
        bool operator!=(const Iterator& end) const { return cell.y != end.cell.y; }
    };

    CellRange(int width, int height) : m_width(width), m_height(height) {}
    Iterator begin() const { return {{0, 0}, m_width}; }
    Iterator end() const { return {{0, m_height}, m_width}; }

private:
    int m_width, m_height;
};

/// The layers of a board, which `GameControl` and every rule share. Each is read as `grid[r][c]`: r is the column from
/// the left, c the row from the bottom.
struct BoardGrids {
    int Row_InMap = 0;  ///< the number of columns
    int Col_InMap = 0;  ///< the number of rows

    SharedGrid<int> ChessBoard_Arr;  ///< a `CellCode`
    SharedGrid<Ref<Element>> Element_Arr;
    SharedGrid<Ref<Obstacle>> Obstacle_Arr;  ///< a large obstacle stands in every cell that it covers
    SharedGrid<Ref<Floor>> Floor_Arr;
    SharedGrid<bool> JamBg_Arr;
    SharedGrid<int> Window_Arr;  ///< the id of the curtain window over the cell, or 0
    SharedGrid<int> Jump_Arr;    ///< 1 or more while something thrown is on its way into the cell
    SharedGrid<Ref<Cage>> Cage_Arr;
    SharedGrid<bool> Roof_Arr;
    SharedGrid<int> Only_Arr;           ///< a `SpawnerCode`, or 0
    SharedGrid<int> OnlySpecified_Arr;  ///< what the spawner may still drop (-1 for no limit), or its digits
    SharedGrid<int> FlyTarge_Arr;       ///< the hits that the cell can still take from propellers in this move
    SharedGrid<int> Guide_Arr;          ///< 1 where a tutorial step lets the player touch
    SharedGrid<bool> GrassBg_Arr;       ///< marked for carpet
    SharedGrid<bool> GrassSp_Arr;       ///< carpet that has been counted

    BoardGrids() = default;
    /// An empty board.
    BoardGrids(int width, int height);

    /// `for (const auto [r, c] : Cells())`
    CellRange Cells() const { return {Row_InMap, Col_InMap}; }
    bool CheckAvail(int r, int c) const { return r >= 0 && r < Row_InMap && c >= 0 && c < Col_InMap; }
    /// The cell's centre in board units.
    Vec2 GetPoint(int r, int c) const {
        return {(r + 0.5f - Row_InMap * 0.5f) * kCellSize, (c + 0.5f - Col_InMap * 0.5f) * kCellSize};
    }
    CellCode CodeAt(int r, int c) const { return static_cast<CellCode>(ChessBoard_Arr[r][c]); }
    bool IsPlayable(int r, int c) const { return CodeAt(r, c) == CellCode::Playable; }
    /// Under jam, a roof or a curtain window.
    bool IsCovered(int r, int c) const { return JamBg_Arr[r][c] || Roof_Arr[r][c] || Window_Arr[r][c] > 0; }
    /// Null for an empty cell and off the board. Not to be stored.
    Element* PieceAt(int r, int c) const;

    /// Exchanges a piece with whatever stands at (r, c), in the grid and in their fields; no picture moves.
    void ExchangePieces(Element& piece, int r, int c) const;
};

}  // namespace vireo
