/*
 * Draws a sprite or a flat colour over the object's rectangle, whole, partly filled, tiled or as a
 * ring. `Image::Draw` chooses the way, and the order of its tests decides which setting wins: a
 * ring ignores tiling, and tiling ignores borders. Fill amounts become rectangles of fractions
 * from 0 to 1, which `PartOf` applies alike to the drawn rectangle and to the sprite's texture
 * coordinates, so both are cut at the same place.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace vireo {

DEFINE_COMPONENT(Image)

namespace {

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointOf(rect, fractions.min), PointOf(rect, fractions.max)};
}

Rect FilledFractions(Fill fill, float amount) {
    switch (fill) {
        case Fill::Left: return {{0, 0}, {amount, 1}};
        case Fill::Right: return {{1 - amount, 0}, {1, 1}};
        case Fill::Bottom: return {{0, 0}, {1, amount}};
        case Fill::Top: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {1, 1}};
    }
}

Rect FitInside(const Rect& rect, Vec2 shape) {
    // For a 200 by 100 rectangle and a 50 by 50 shape the room is 4 and 2; the smaller factor
    // gives 100 by 100, centred.
    const Vec2 room = rect.Size() / shape;
    return Rect::Around(rect.Centre(), shape * std::min(room.x, room.y));
}

bool IsSliced(const SpriteData& sprite) {
    return sprite.left + sprite.top + sprite.right + sprite.bottom > 0;
}

/// A triangle for each eighth of a turn, since the square's edge is straight within one.
void DrawRing(DrawList& list, const Pen& pen, const SpriteData& sprite, const Rect& rect, float amount) {
    constexpr float kEighth = 0.125f;
    const auto corner = [&](Vec2 at) { return DrawList::Corner{PointOf(rect, at), PointOf(sprite.uv, at)}; };
    const auto onEdge = [&](float turns) {
        const Vec2 ray(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Dividing by the larger component pushes the ray out from the circle to the square's
        // edge. Turn 0 gives (0.5, 1), the middle of the top, and turn 0.125 gives the corner (1,
        // 1).
        return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (float from = 0; from < amount; from += kEighth) {
        // The last wedge stops at `amount`: 0.3 gives wedges to 0.125, 0.25 and 0.3.
        const DrawList::Corner wedge[] = {corner(Vec2(0.5f)), onEdge(from), onEdge(std::min(from + kEighth, amount))};
        list.AddPolygon(pen, *sprite.page, wedge, kWhite);
    }
}

/// Tiles start at the bottom left of `rect`; only what lies in `shown` is drawn.
void DrawTiles(DrawList& list, const Pen& pen, const SpriteData& sprite, const Rect& rect, const Rect& shown) {
    const Rect visible = shown.Intersect(pen.transform.Inverse().Bounds(pen.clip));
    // Skips whole tiles outside the view yet stays on the grid of `rect`. With tiles 50 wide from
    // 0, a view that starts at 130 begins with the tile at 100.
    const Vec2 first = rect.min + glm::floor((visible.min - rect.min) / sprite.size) * sprite.size;
    for (Vec2 at = first; at.y < visible.max.y; at.y += sprite.size.y) {
        for (at.x = first.x; at.x < visible.max.x; at.x += sprite.size.x) {
            const Rect tile = shown.Intersect({at, at + sprite.size});
            // A tile cut by the edge shows the matching part of the sprite instead of squeezing
            // all of it in.
            const Rect fractions{(tile.min - at) / sprite.size, (tile.max - at) / sprite.size};
            list.AddQuad(pen, *sprite.page, tile, PartOf(sprite.uv, fractions), kWhite);
        }
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) SetSize(sprite.Size());
}

void Image::Draw(DrawList& list, const Pen& pen) {
    const Rect rect = keepAspect && sprite ? FitInside(LocalRect(), sprite.Size()) : LocalRect();
    if (sprite && fill == Fill::None && !tiled) return list.AddSprite(pen, sprite, rect);

    const Rect fractions = FilledFractions(fill, Clamp01(fillAmount));
    const Rect shown = PartOf(rect, fractions);
    // An image that is still to be given its picture must not show as a white box.
    if (!sprite) return color.WithAlpha(1) == kWhite ? void() : list.AddFill(pen, shown, kWhite);

    const SpriteData& data = sprite.Data();
    if (fill == Fill::Ring) return DrawRing(list, pen, data, rect, Clamp01(fillAmount));
    if (tiled) return DrawTiles(list, pen, data, rect, shown);
    // The whole sprite goes into the shortened rectangle, so its borders stay intact; an unsliced
    // one is cut off below instead.
    if (IsSliced(data)) return list.AddSprite(pen, sprite, shown);
    list.AddQuad(pen, *data.page, shown, PartOf(data.uv, fractions), kWhite);
}

}  // namespace vireo
