/*
 * Draws from the sprite's own page while no pixel has been asked for, and from a private texture
 * after that. `RowOf` makes this texture at the first read or write, so a picture that is only
 * shown needs no copy. Once it exists, size, pixels and drawing come from it, until `SetSprite`
 * drops it or `Reset` replaces it.
 */
#include "engine/ui/PixelImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpritePixels.h"

namespace vireo {

DEFINE_COMPONENT(PixelImage)

void PixelImage::SetSprite(Sprite source) {
    sprite = source;
    m_texture.reset();
}

void PixelImage::Reset(int width, int height) {
    if (width <= 0 || height <= 0) throw Error("a picture cannot be {} by {}", width, height);
    m_texture = std::make_shared<Texture>(Bitmap(width, height));
}

int PixelImage::Width() const {
    return m_texture ? m_texture->Pixels().width : RoundToInt(sprite.Size().x);
}

int PixelImage::Height() const {
    return m_texture ? m_texture->Pixels().height : RoundToInt(sprite.Size().y);
}

int PixelImage::RowOf(int x, int y) {
    CheckIndex(x, Width());
    CheckIndex(y, Height());
    if (!m_texture) m_texture = std::make_shared<Texture>(ReadPixels(sprite, 1));
    return Height() - 1 - y;
}

Color PixelImage::GetPixel(int x, int y) {
    const int row = RowOf(x, y);
    const Pixel pixel = m_texture->Pixels().At(x, row);
    // The texture holds colours multiplied by alpha, as `SetPixel` writes them, so they are
    // divided by it here: r 64 with a 128 gives 0.5.
    const float alpha = pixel.a;
    return pixel.a ? Color{pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255} : kBlack.WithAlpha(0);
}

void PixelImage::SetPixel(int x, int y, Color colour) {
    const int row = RowOf(x, y);
    const auto byte = [&](float value) { return RoundToByte(Clamp01(value) * Clamp01(colour.a) * 255); };
    m_texture->Edit({row, row + 1}).At(x, row) = {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

void PixelImage::Draw(DrawList& list, const Pen& pen) {
    if (m_texture) return list.AddQuad(pen, *m_texture, LocalRect(), {{0, 1}, {1, 0}}, kWhite);
    if (sprite) list.AddQuad(pen, *sprite.Data().page, LocalRect(), sprite.Data().uv, kWhite);
}

}  // namespace vireo
