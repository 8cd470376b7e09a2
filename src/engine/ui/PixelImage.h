#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// A picture whose pixels can be changed, over the object's rectangle. It begins as a copy of `sprite`, one pixel to a
/// design unit. Pixels count from the bottom left; one outside the picture is an error.
class PixelImage : public Graphic {
    COMPONENT(PixelImage, Graphic, sprite)

public:
    Sprite sprite;

    /// Starts again from a copy of this sprite.
    void SetSprite(Sprite source);
    /// Starts again from clear pixels.
    void Reset(int width, int height);
    int Width() const;
    int Height() const;
    Color GetPixel(int x, int y);
    /// Shows in the next frame drawn.
    void SetPixel(int x, int y, Color colour);

    void Draw(DrawList& list, const Pen& pen) override;

private:
    /// The row from the top that `y` is. Copies the sprite's pixels when they are first needed.
    int RowOf(int x, int y);

    std::shared_ptr<Texture> m_texture;
};

}  // namespace vireo
