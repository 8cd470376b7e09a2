/*
 * Collects a frame's sprites, fills and polygons as triangles, in batches that share a texture and
 * a grey setting. Sprites and fills are split into quads, AddPolygon transforms and clips each
 * shape, and Append stores what is left. Drawing order is kept, so whatever comes later lies on
 * top. That lets Cover throw away all that was collected once something opaque is about to fill
 * the screen. Reset starts a new frame and sets the screen that Cover compares with.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace vireo {
namespace {

using Corner = DrawList::Corner;

/// Flat colour is painted with this sprite, so that it shares a batch with the controls around it.
constexpr std::string_view kWhiteSprite = "ui/white";
/// In canvas units: a picture the size of the screen may miss an edge by this much after its transforms.
constexpr float kCoverRounding = 0.01f;

uint8_t ToByte(float value) {
    return RoundToByte(Clamp01(value) * 255);
}

/// Keeps the part of a polygon above (`side` 1) or below (-1) `limit` on an axis.
void Cut(const std::vector<Corner>& polygon, int axis, float limit, float side, std::vector<Corner>& kept) {
    // The result is emptied first, so it must not be the same vector as the polygon.
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side, toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // Only an edge that truly crosses the limit gains a corner. One that merely touches it was
        // dealt with by the line above.
        if (fromDepth * toDepth >= 0) continue;
        // The share of the edge that lies before the limit: depths of 3 and -1 give 0.75.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
}

enum Outside { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8, kEverySide = 15 };

int SidesOutside(const Rect& clip, Vec2 p) {
    return (p.x < clip.min.x) * kLeft | (p.x > clip.max.x) * kRight | (p.y < clip.min.y) * kBelow |
           (p.y > clip.max.y) * kAbove;
}

/// Both axes shrink alike, which keeps corners round. A sprite sliced one way only scales its ends with its thickness.
Vec2 BorderScale(const SpriteData& sprite, Vec2 size) {
    // At least one border must be set, which AddSprite ensures; otherwise this would divide by
    // zero. Ends of 10 and 10 on a sprite 30 high, drawn 100 wide and 60 high, scale by min(2, 5)
    // = 2. With borders both ways the scale never exceeds 1.
    const Vec2 borders(sprite.left + sprite.right, sprite.top + sprite.bottom);
    if (borders.y == 0) return {std::min(size.y / sprite.size.y, size.x / borders.x), 0};
    if (borders.x == 0) return {0, std::min(size.x / sprite.size.x, size.y / borders.y)};
    return Vec2(std::min({1.f, size.x / borders.x, size.y / borders.y}));
}

}  // namespace

void DrawList::AddSprite(const Pen& pen, Sprite sprite, const Rect& rect, Color colour) {
    if (!sprite || rect.IsEmpty()) return;
    const SpriteData& data = sprite.Data();
    if (data.solid) Cover(pen, rect, colour);
    if (data.left + data.right + data.top + data.bottom == 0) return AddQuad(pen, *data.page, rect, data.uv, colour);

    const Vec2 low(data.left, data.bottom), high(data.right, data.top);
    const Vec2 scale = BorderScale(data, rect.Size()), uvPerUnit = data.uv.Size() / data.size;
    // Four grid lines on each axis make nine cells, with the same cells cut from the texture
    // below. Corners keep their shape while the middle stretches. Cells without any size are
    // dropped by AddQuad.
    const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uv[] = {data.uv.min, data.uv.min + low * uvPerUnit, data.uv.max - high * uvPerUnit, data.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad(pen, *data.page, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                    {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, colour);
        }
    }
}

void DrawList::AddQuad(const Pen& pen, Texture& texture, const Rect& rect, const Rect& uv, Color colour) {
    if (rect.IsEmpty()) return;
    const Corner corners[] = {{rect.min, uv.min},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                              {rect.max, uv.max},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
    AddPolygon(pen, texture, corners, colour);
}

void DrawList::AddPolygon(const Pen& pen, Texture& texture, std::span<const Corner> corners, Color colour) {
    // Put as a negation so that an alpha that is not a number is turned away too.
    if (!(colour.a * pen.tint.a > 0)) return;
    int anyOutside = 0, allOutside = kEverySide;
    m_polygon.assign(corners.begin(), corners.end());
    for (Corner& corner : std::span(m_polygon)) {
        corner.position = pen.transform * corner.position;
        const int outside = SidesOutside(pen.clip, corner.position);
        anyOutside |= outside;
        allOutside &= outside;
    }
    // A bit left in allOutside means that every corner is beyond the same side, so nothing can
    // show. If anyOutside is zero the cutting is skipped.
    if (allOutside) return;
    // Each round cuts into m_clipped and back again, so the result ends up in m_polygon.
    for (int axis = 0; anyOutside && axis < 2; ++axis) {
        Cut(m_polygon, axis, pen.clip.min[axis], 1, m_clipped);
        Cut(m_clipped, axis, pen.clip.max[axis], -1, m_polygon);
    }
    if (m_polygon.size() >= 3) Append(pen, texture, m_polygon, colour);
}

void DrawList::AddFill(const Pen& pen, const Rect& rect, Color colour) {
    // Must come before the quad is added, or the fill would be discarded with what it hides.
    Cover(pen, rect, colour);
    if (!m_white) m_white = Sprite::Load(kWhiteSprite);
    const SpriteData& white = m_white.Data();
    // Both corners take the sprite's centre, so the fill has one flat colour and never picks up a
    // neighbour on the page.
    AddQuad(pen, *white.page, rect, {white.uv.Centre(), white.uv.Centre()}, colour);
}

void DrawList::Cover(const Pen& pen, const Rect& rect, Color colour) {
    const bool solid = colour.a * pen.tint.a >= 1 && !pen.additive;
    // The bounds of a turned rectangle are larger than the rectangle, so they would prove nothing
    // about what it covers.
    const bool upright = pen.transform.x.y == 0 && pen.transform.y.x == 0;
    if (!solid || !upright || m_screen.IsEmpty() || m_batches.empty()) return;
    const Rect covered = pen.transform.Bounds(rect).Intersect(pen.clip);
    const Vec2 rounding(kCoverRounding);
    if (!glm::all(glm::lessThanEqual(covered.min - rounding, m_screen.min)) ||
        !glm::all(glm::greaterThanEqual(covered.max + rounding, m_screen.max)))
        return;
    // The textures and grey settings of dropped batches are kept until Reset, with nothing left to
    // draw.
    for (Batch& batch : m_batches) m_hidden.push_back({std::move(batch.texture), batch.grey, 0, 0, 0, 0});
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList::Append(const Pen& pen, Texture& texture, std::span<const Corner> corners, Color colour) {
    // The colour is greyed below, which is all that a texture of greys needs.
    const bool greyCopy = pen.grey && !texture.HasOnlyGreys();
    // Only the last batch can be extended. Joining an earlier one would draw this shape beneath
    // things that were added before it.
    if (m_batches.empty() || m_batches.back().texture.get() != &texture || m_batches.back().grey != greyCopy) {
        m_batches.push_back({texture.shared_from_this(), greyCopy, static_cast<int>(m_vertices.size()), 0,
                             static_cast<int>(m_indices.size()), 0});
    }
    // The tint is applied before greying, so a coloured tint turns grey as well.
    Color c = colour * pen.tint;
    if (pen.grey) c.r = c.g = c.b = Luminance(c.r, c.g, c.b);
    const float alpha = Clamp01(c.a);
    // Colours are stored multiplied by alpha. An additive pen keeps that colour but stores alpha
    // 0, so premultiplied blending takes nothing away from what lies beneath.
    Vertex vertex{{},
                  {ToByte(c.r * alpha), ToByte(c.g * alpha), ToByte(c.b * alpha), ToByte(pen.additive ? 0 : alpha)}};
    for (const Corner& corner : corners) {
        vertex.position = corner.position;
        // The renderer refuses a whole batch for one coordinate that rounding has pushed outside the texture.
        vertex.uv = {Clamp01(corner.uv.x), Clamp01(corner.uv.y)};
        m_vertices.push_back(vertex);
    }

    Batch& batch = m_batches.back();
    const int first = batch.vertexCount, count = static_cast<int>(corners.size());
    // A fan around the first corner, which needs a convex shape. Five corners give (0, 1, 2), (0,
    // 2, 3) and (0, 3, 4), which is 3 * (5 - 2) = 9 indices, counted from the start of the batch.
    for (int i = 2; i < count; ++i) {
        m_indices.push_back(first);
        m_indices.push_back(first + i - 1);
        m_indices.push_back(first + i);
    }
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

void DrawList::Reset(float pixelScale, const Rect& screen) {
    m_pixelScale = pixelScale;
    m_screen = screen;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_preloads.clear();
    m_hidden.clear();
}

}  // namespace vireo
