#include "obstacles/AlgorithmDoObj.h"

#include "obstacles/Obstacle.h"
#include "rules/AlgorithmCollect.h"
#include "rules/LevelEvents.h"

namespace vireo {

void AlgorithmDoObj::DoMatch(int r, int c, int type) {
    ClearFloor(r, c, type);
}

void AlgorithmDoObj::ClearItem(int r, int c, int type, float tt, int specialIndex) {
    if (Window_Arr[r][c] > 0) return;
    if (JamBg_Arr[r][c]) return ClearJamBg(r, c);
    if (Roof_Arr[r][c]) return ClearRoofItem(r, c);
    if (const Ref<Obstacle>& obstacle = Obstacle_Arr[r][c]) {
        if (obstacle->m_bigObj) return ClearBigObstacle(r, c, type, tt, specialIndex);
        return ClearObstacle(r, c, type, tt, specialIndex);
    }
    Element* piece = PieceAt(r, c);
    if (piece && piece->IsGoalPiece()) return ClearElement(r, c, type, tt);
    if (piece) ClearPiece(*piece, tt);
    ClearFloor(r, c, type);
}

void AlgorithmDoObj::ClearPiece(Element& piece, float tt) {
    // A frozen piece is left to its light ball, which counts it.
    if (piece.IsClearing() || piece.m_stoping) return;
    piece.Clear(tt + 0.2f);
    AlgorithmCollect::Instance().CollectPiece(piece);
    LevelEvents::ScoreBook(piece);
}

void AlgorithmDoObj::ClearElement(int, int, int, float) {}
void AlgorithmDoObj::ClearObstacle(int, int, int, float, int) {}
void AlgorithmDoObj::ClearBigObstacle(int, int, int, float, int) {}
void AlgorithmDoObj::ClearFloor(int, int, int) {}
void AlgorithmDoObj::ClearRoofItem(int, int) {}
void AlgorithmDoObj::ClearJamBg(int, int) {}
void AlgorithmDoObj::DoDuck(int, int) {}
void AlgorithmDoObj::SetGrassBg(int, int) {}
void AlgorithmDoObj::SetGrassRow(int) {}
void AlgorithmDoObj::SetGrassCol(int) {}
void AlgorithmDoObj::DoGrass() {}
void AlgorithmDoObj::MoveMacarool() {}

}  // namespace vireo
