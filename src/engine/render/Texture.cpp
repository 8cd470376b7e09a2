#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <utility>

#include "engine/base/Owned.h"
#include "engine/io/Resources.h"

namespace vireo {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

Bitmap Bitmap::LoadPng(const std::string& path) {
    const Surface file(IMG_Load(path.c_str()));
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw Error("cannot read {}: {}", path, SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), rgba->w * sizeof(Pixel));
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                          width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) throw Error("cannot write {}: {}", path, SDL_GetError());
}

std::string Texture::BakedPath(int density) const {
    return fmt::format("{}/atlas/{}@{}.png", Resources::Root(), m_atlasPage, density);
}

Bitmap& Texture::Edit(Rows rows) {
    const bool untouched = m_changed.first >= m_changed.end;
    m_changed = untouched ? rows : Rows{std::min(m_changed.first, rows.first), std::max(m_changed.end, rows.end)};
    return m_bitmap;
}

Texture::Rows Texture::TakeChanges() {
    return std::exchange(m_changed, {});
}

}  // namespace vireo
