#pragma once

#include "engine/ui/Graphic.h"

namespace vireo {

class Texture;

/// Marks its object's rectangle to be cut out of a `HoleMask`.
class Hole : public Component {
    COMPONENT(Hole, Component)
};

/// A sheet of `color` with soft, rounded holes. Holes that touch or overlap become one. Taps are not let through them.
class HoleMask : public Graphic {
    COMPONENT(HoleMask, Graphic, holes)

public:
    HoleMask() { color = Color::Hex(0x061a2b, 0.74f); }

    /// The shown `Hole`s at and below this object count; by default those below the mask.
    OptionalRef<Object> holes;

    void Draw(DrawList& list, const Pen& pen) override;

private:
    /// What the texture was made for, in local units.
    Rect m_area;
    std::vector<Rect> m_holes;
    std::shared_ptr<Texture> m_texture;
};

}  // namespace vireo
