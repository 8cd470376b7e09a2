/*
 * Builds the layers of an empty board and looks up and swaps its pieces. A piece's place is kept
 * twice, in Element_Arr and in the piece itself, and ExchangePieces updates both together.
 */
#include "board/BoardGrids.h"

#include "board/pieces/Element.h"

namespace vireo {

BoardGrids::BoardGrids(int width, int height)
    : Row_InMap(width),
      Col_InMap(height),
      ChessBoard_Arr(width, height),
      Element_Arr(width, height),
      Obstacle_Arr(width, height),
      Floor_Arr(width, height),
      JamBg_Arr(width, height),
      Window_Arr(width, height),
      Jump_Arr(width, height),
      Cage_Arr(width, height),
      Roof_Arr(width, height),
      Only_Arr(width, height),
      OnlySpecified_Arr(width, height, -1),
      FlyTarge_Arr(width, height),
      Guide_Arr(width, height),
      GrassBg_Arr(width, height),
      GrassSp_Arr(width, height) {}

Element* BoardGrids::PieceAt(int r, int c) const {
    return CheckAvail(r, c) ? Element_Arr[r][c].Get() : nullptr;
}

// The piece must stand where its own cell says, and (r, c) must be on the board; neither is
// checked. A piece sent from (2, 5) to (3, 5) leaves the former occupant, or an empty cell, at (2,
// 5).
void BoardGrids::ExchangePieces(Element& piece, int r, int c) const {
    const CellPos from = piece.Cell();
    std::swap(Element_Arr[from], Element_Arr[r][c]);
    if (Element* partner = Element_Arr[from].Get()) {
        partner->SetCell(from.x, from.y);
        // A fall that is owed is owed by whichever piece stands over the hole.
        std::swap(piece.m_willFalling, partner->m_willFalling);
    }
    piece.SetCell(r, c);
}

}  // namespace vireo
