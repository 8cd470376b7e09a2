#pragma once

#include "board/level/MapData.h"
#include "engine/anim/Tween.h"

namespace vireo {

inline constexpr int kItemsInThrow = 3;

// What `Jump_Arr` holds while something is on its way to the cell.
inline constexpr int kPieceMark = 1;
inline constexpr int kDuckMark = 10;
inline constexpr int kGrassMark = -1;

/// How a kind of thrown thing flies.
struct ThrowStyle {
    float lift = 0;   ///< it sets off this far above the thrower
    float popIn = 0;  ///< the scale to which it swells from nothing; 0 for none
    const char* trail = nullptr;
    int mark = kPieceMark;
    float height = 300;
    float seconds = 0.8f;
    Ease ease = Ease::InSine;
    float stagger = 0;           ///< between the items of a throw
    bool pinsTheTarget = false;  ///< the piece on the target cannot be dragged meanwhile
};

/// One thrown thing on its way. It reserves its cells and keeps the move open until it has landed.
struct ThrownItem {
    const ThrowStyle& style;
    Vec2 from;
    List<CellPos> cells;  ///< it heads for the first
    int index = 0;        ///< within its throw

    /// `flyer` is only a picture, or empty for a bare trail; it ends as `land` makes the real thing.
    void Launch(const Ref<Object>& flyer, Action land) const;
};

/// Takes a random cell out of the list.
CellPos GetVectorList(List<CellPos>& boxList);

}  // namespace vireo
