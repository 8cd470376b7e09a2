#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// A graphic as the scene shows it just now.
struct ShownGraphic {
    Graphic* graphic;
    Pen pen;
    /// Without the shrinking of pressed buttons, which must not move them from under the finger.
    Affine hitTransform;
    int order;
    bool takesTaps;
};

/// The graphics of all shown objects, back to front. Good until the scene next changes.
std::vector<ShownGraphic> ListShownGraphics();
void PaintScene(DrawList& list);

namespace Input {
/// `HitTest` among graphics listed since the scene last changed: many questions about one still scene, such as where
/// each button can be tapped, take one walk of it.
Ref<Object> HitTest(Vec2 screenPosition, std::span<const ShownGraphic> shown);
}  // namespace Input

}  // namespace vireo
