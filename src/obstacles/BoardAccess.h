#pragma once

// Short ways to the board for the things that stand on it.

#include "board/level/Footprints.h"
#include "core/audio/AudioManger.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmDown.h"

namespace vireo {

inline AlgorithmDoObj& DoObj() {
    return AlgorithmDoObj::Instance();
}
inline AlgorithmAction& Effects() {
    return AlgorithmAction::Instance();
}
inline GameControl& Control() {
    return *DoObj().gameControl;
}

inline void CountGoal(int r, int c, Goal goal) {
    AlgorithmCollect::Instance().CollectTarget(r, c, goal);
}
/// `node` itself flies to the goal, or just goes when no goal wants it.
inline void FlyToGoal(int r, int c, Goal goal, const Ref<Object>& node) {
    if (!AlgorithmCollect::Instance().CollectTarget(r, c, goal, node)) node->Destroy();
}
inline void Refill(int r, int c, float delay = kRefillDelay) {
    AlgorithmDown::Instance().EmptyGridEventDelay(r, c, delay);
}

/// From the centre of a footprint's top-left cell to its middle.
inline Vec2 OffsetToCentre(Footprint size) {
    return Vec2(size.columns - 1, 1 - size.rows) * (kCellSize / 2);
}

}  // namespace vireo
