#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace vireo {

/// A sprite's own pixels, read from its atlas page at 1 or 2 pixels to a design unit.
Bitmap ReadPixels(Sprite sprite, int density);
/// The same, from its page read already.
Bitmap CutOut(Sprite sprite, const Bitmap& page, int density);

}  // namespace vireo
