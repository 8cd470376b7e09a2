#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vireo {

enum class Fill { None, Left, Right, Bottom, Top, Ring };
ENUMERATION(Fill, "", "none left right bottom top ring")

/// A sprite over the object's rectangle, nine-sliced when it has borders; without one, a flat colour. A negative scale
/// mirrors it.
class Image : public Graphic {
    COMPONENT(Image, Graphic, sprite, fill, fillAmount, keepAspect, tiled)

public:
    Sprite sprite;
    /// Shows `fillAmount` of it, from that side or clockwise from the top. A nine-sliced bar keeps its round ends.
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Repeats the sprite instead of stretching it.
    bool tiled = false;

    void SetSprite(Sprite newSprite) { sprite = newSprite; }
    /// Throws when there is no such sprite.
    void SetSprite(std::string_view name) { sprite = Sprite::Load(name); }
    /// Gives the object the sprite's own size.
    void SetNativeSize();
    /// Clamped to 0..1; NaN gives 0.
    void SetFill(float amount) { fillAmount = Clamp01(amount); }

    void Draw(DrawList& list, const Pen& pen) override;
};

}  // namespace vireo
