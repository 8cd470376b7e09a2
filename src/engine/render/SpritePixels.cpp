/*
 * Cuts one sprite's pixels out of its atlas page, whether the page is loaded here or handed in.
 */
#include "engine/render/SpritePixels.h"

namespace vireo {

Bitmap ReadPixels(Sprite sprite, int density) {
    return CutOut(sprite, Bitmap::LoadPng(sprite.Data().page->BakedPath(density)), density);
}

Bitmap CutOut(Sprite sprite, const Bitmap& page, int density) {
    const SpriteData& data = sprite.Data();
    // Rows count downwards and `uv.max` holds the upper edge: 0.25 on a 1024-row page gives row
    // 256.
    const int left = RoundToInt(data.uv.min.x * page.width), top = RoundToInt(data.uv.max.y * page.height);
    Bitmap bitmap(RoundToInt(data.size.x) * density, RoundToInt(data.size.y) * density);
    for (int y = 0; y < bitmap.height; ++y) std::copy_n(&page.At(left, top + y), bitmap.width, &bitmap.At(0, y));
    return bitmap;
}

}  // namespace vireo
