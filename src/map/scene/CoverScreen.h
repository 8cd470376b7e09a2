#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"

namespace vireo {

/// Enlarges a centred picture, keeping its shape, until nothing shows around it.
inline void CoverScreen(const Ref<Object>& picture) {
    const Vec2 needed = Screen::CanvasSize() / (picture->Size() * picture->Parent()->ToCanvas().x.x);
    picture->SetScale(std::max(needed.x, needed.y));
}

}  // namespace vireo
