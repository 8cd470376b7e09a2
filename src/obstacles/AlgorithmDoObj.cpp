/*
 * Passes a hit down through the layers of a cell until one of them takes it. DoMatch spreads a
 * match to the four neighbours through MatchObstacle2, while ClearItem lets a special hit work on
 * the cell itself. Both end in ClearObstacle or ClearElement, which ask the target's MatchObs
 * before they call TakeHit. The board arrays are shared state, and a hit may empty their entries.
 */
#include "obstacles/AlgorithmDoObj.h"

#include "core/base/EventManager.h"
#include "obstacles/BoardAccess.h"
#include "obstacles/Obstacle.h"
#include "obstacles/goals/GoalPiece.h"
#include "rules/outcome/LevelEvents.h"

namespace vireo {

void AlgorithmDoObj::DoMatch(int r, int c, int type) {
    ClearFloor(r, c, type);
    // Has to look at the cage before ClearCage works on it, because a match inside a cage does not
    // reach the neighbours.
    MatchObstacle(r, c, type);
    ClearCage(r, c);
}

void AlgorithmDoObj::MatchObstacle(int r, int c, int type) {
    if (Cage_Arr[r][c]) return;
    for (const CellPos step : {kStepRight, kStepLeft, kStepDown, kStepUp}) MatchObstacle2(r + step.x, c + step.y, type);
}

// A roof does not shield from a match next door.
void AlgorithmDoObj::MatchObstacle2(int r, int c, int type) {
    if (!CheckAvail(r, c) || Window_Arr[r][c] > 0 || Cage_Arr[r][c]) return;
    if (JamBg_Arr[r][c]) return ClearJamBg(r, c);
    if (Obstacle_Arr[r][c]) return ClearObstacle(r, c, type, 0, 0);
    // Only goal pieces answer here; a plain piece beside a match is left alone.
    ClearElement(r, c, type, 0);
}

void AlgorithmDoObj::ClearItem(int r, int c, int type, float tt, int specialIndex) {
    // The order of these tests is the order of the layers from the top, and each return uses up
    // the hit: an obstacle under jam is not touched until the jam has gone.
    if (Window_Arr[r][c] > 0) return;
    if (JamBg_Arr[r][c]) return ClearJamBg(r, c);
    if (Roof_Arr[r][c]) return ClearRoofItem(r, c);
    if (Cage_Arr[r][c]) return ClearCage(r, c);
    if (Obstacle_Arr[r][c]) return ClearObstacle(r, c, type, tt, specialIndex);

    Element* piece = PieceAt(r, c);
    if (piece && piece->IsGoalPiece()) return ClearElement(r, c, type, tt);
    // Scored only if this hit is the one that cleared the piece, so a second hit on it does not
    // count twice. The floor below is hit either way, even in a cell without a piece.
    if (piece && ClearPiece(*piece, tt)) LevelEvents::ScoreBook(*piece);
    ClearFloor(r, c, type);
}

bool AlgorithmDoObj::ClearPiece(Element& piece, float tt) {
    // A frozen piece is left to its light ball, which counts it.
    if (piece.IsClearing() || piece.m_stoping) return false;
    piece.Clear(Hit{.tt = tt}.ClearTime());
    AlgorithmCollect::Instance().CollectPiece(piece);
    return true;
}

void AlgorithmDoObj::ClearElement(int r, int c, int type, float tt) {
    const Element* piece = PieceAt(r, c);
    if (!piece || !piece->IsGoalPiece() || piece->IsClearing()) return;
    const Ref<GoalPiece> goalPiece = Element_Arr[r][c].As<GoalPiece>();
    if (goalPiece->MatchObs(type)) goalPiece->TakeHit({r, c, type, tt});
}

void AlgorithmDoObj::ClearObstacle(int r, int c, int type, float tt, int specialIndex) {
    const Ref<Obstacle> obstacle = Obstacle_Arr[r][c];
    if (!obstacle || obstacle->m_closing || !obstacle->MatchObs(type, specialIndex)) return;
    obstacle->TakeHit({r, c, type, tt, specialIndex});
    // An obstacle that survives the hit keeps its entry, and propellers on their way to it keep
    // their target.
    if (!Obstacle_Arr[r][c]) ReleaseFlyTarget(r, c);
}

void AlgorithmDoObj::ReleaseFlyTarget(int r, int c) const {
    if (FlyTarge_Arr[r][c] == 0) Trigger(Event::ChangeFlyTarget, Vec2(r, c));
}

// Once the level is won its goal bar shows coins, and no goal may open again.
void AlgorithmDoObj::SetGoalCount(Goal goal, int count) {
    if (gameControl->m_isWin) return;
    for (int slot = 0; slot < gameControl->m_targetNum; ++slot) {
        if (gameControl->m_collectTargets[slot].type != Code(goal)) continue;
        // Both counts are set together, and ShowGoalCount reads the second, so it has to follow.
        gameControl->m_targetCounts[slot] = gameControl->m_targetCounts2[slot] = count;
        ShowGoalCount(slot);
    }
}

void AlgorithmDoObj::UpdateCactusTarget() {
    // With 2 counted on the board the goal becomes 3, whatever it showed before.
    SetGoalCount(Goal::Cactus, AlgorithmDown::Instance().GetCountByTarget(Goal::Cactus) + 1);
}

void AlgorithmDoObj::ShowGoalCount(int slot) {
    const int count = gameControl->m_targetCounts2[slot];
    gameControl->m_targeText[slot]->SetText(count);
    // A goal above zero is open again, so its number comes back and the "Gou" object goes; at zero
    // both stay as they are.
    if (count == 0) return;
    gameControl->m_targeText[slot]->SetActive(true);
    gameControl->m_targetBox[slot]->Find("Gou")->SetActive(false);
}

}  // namespace vireo
