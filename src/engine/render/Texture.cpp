/*
 * Reads and writes PNG files as bitmaps, greys pixels, and tracks which rows of a changeable
 * texture were edited. `Edit` widens one range of rows, and `TakeChanges` hands that range over
 * and leaves it empty for the next round.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <png.h>

#include <utility>

#include "engine/base/Math.h"
#include "engine/base/Owned.h"
#include "engine/io/Resources.h"

namespace vireo {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Decoded straight into the bitmap: for a page, fresh memory costs as much as the decoding.
Bitmap Bitmap::LoadPng(const std::string& path) {
    png_image file{.version = PNG_IMAGE_VERSION};
    // Frees the reader's state on every way out; the error is built before that, while
    // `file.message` can still be read.
    const Owned<png_image, png_image_free> closing(&file);
    if (png_image_begin_read_from_file(&file, path.c_str())) {
        file.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(file.width, file.height);
        if (png_image_finish_read(&file, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw Error("cannot read {}: {}", path, file.message);
}

void Bitmap::SavePng(const std::string& path) const {
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                          width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!view || IMG_SavePNG(view.get(), path.c_str()) != 0) throw Error("cannot write {}: {}", path, SDL_GetError());
}

void TurnGrey(std::span<Pixel> pixels) {
    for (Pixel& p : pixels) {
        // A weighted sum needs no division by alpha: premultiplied (100, 100, 0) gives 30 + 59 =
        // 89, premultiplied too.
        if (p.a) p.r = p.g = p.b = RoundToByte(Luminance(p.r, p.g, p.b));
    }
}

std::string Texture::BakedPath(int density) const {
    return fmt::format("{}/atlas/{}@{}.png", Resources::Root(), m_atlasPage, density);
}

Bitmap& Texture::Edit(Rows rows) {
    const bool untouched = m_changed.first >= m_changed.end;
    // An empty range is replaced, as merging with its 0 would stretch the result to the top row.
    // Edits of rows 2 to 5 and 10 to 12 become 2 to 12.
    m_changed = untouched ? rows : Rows{std::min(m_changed.first, rows.first), std::max(m_changed.end, rows.end)};
    return m_bitmap;
}

Texture::Rows Texture::TakeChanges() {
    return std::exchange(m_changed, {});
}

}  // namespace vireo
