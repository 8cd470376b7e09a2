/*
 * Carries the rules that obstacle kinds share: telling a new wave from one already counted, losing
 * a level, and leaving the board.
 */
#include "obstacles/Obstacle.h"

#include "obstacles/BoardAccess.h"

namespace vireo {
namespace {

/// Long enough to cover all the neighbour hits of one match.
constexpr float kMatchingSeconds = 0.06f;

}  // namespace

DEFINE_COMPONENT(Obstacle)

void Hit::Count(Goal goal) const {
    CountGoal(r, c, goal);
}

void Obstacle::Init(const ObjElement& entry) {
    m_kind = entry.kind;
    m_row = entry.x;
    m_col = entry.y;
}

void Obstacle::Weaken() {
    m_level = 1;
    // Otherwise a match that has just hit it could keep the wave's hit from counting.
    m_matching = false;
}

bool Obstacle::IsNewExplosion(int index) {
    if (index == 0) return true;
    if (specialIndexs.Contains(index)) return false;
    specialIndexs.push_back(index);
    return true;
}

void Obstacle::WearDown() {
    --m_level;
    m_matching = true;
    After(kMatchingSeconds, &Obstacle::ResetClearing);
}

Vec2 Obstacle::Centre() const {
    return DoObj().GetPoint(m_row, m_col) + OffsetToCentre(m_footprint);
}

void Obstacle::Vacate(float refillDelay) {
    Destroy();
    // Each cell of the footprint holds the same object, so all the entries must go.
    for (const CellPos cell : CellsOf({m_row, m_col}, m_footprint)) DoObj().Obstacle_Arr[cell] = nullptr;
    // `m_row` runs across the board: a footprint two columns wide at `m_row` 3 refills columns 3
    // and 4, both from its top cell.
    for (int column = 0; column < m_footprint.columns; ++column) Refill(m_row + column, m_col, refillDelay);
}

}  // namespace vireo
