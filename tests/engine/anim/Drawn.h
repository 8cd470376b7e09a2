#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// The middle of each sprite that a graphic draws now, in canvas units.
inline List<Vec2> DrawnCentres(Graphic& graphic) {
    constexpr size_t kCorners = 4;
    DrawList list;
    graphic.Draw(list, {graphic.ToCanvas(), kWhite, Rect::Around({0, 0}, Vec2(1e5f))});
    List<Vec2> centres(list.Vertices().size() / kCorners);
    for (size_t i = 0; i < list.Vertices().size(); ++i) centres[i / kCorners] += list.Vertices()[i].position / 4.f;
    return centres;
}

inline bool IsNear(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < 0.05f;
}

}  // namespace vireo
