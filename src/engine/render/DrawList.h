#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"

namespace vireo {

/// How a graphic is drawn, as its ancestors leave it.
struct Pen {
    /// From the graphic's own units to canvas units from the screen's centre.
    Affine transform;
    /// Multiplies every colour; groups fade through its alpha.
    Color tint;
    /// In canvas units.
    Rect clip;
    bool additive = false;
    bool grey = false;
};

/// One frame's triangles in drawing order. Clipping, fading and additive light are all in the vertices, so only a
/// change of texture starts a new draw call.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        uint8_t colour[4];  ///< premultiplied; alpha 0 adds light
        Vec2 uv;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        bool grey;        ///< drawn from a grey copy of the texture
        int firstVertex;  ///< the batch's indices count from here
        int vertexCount;
        int firstIndex;
        int indexCount;
    };
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// A sprite stretched over `rect`, nine-sliced when it has borders.
    void AddSprite(const Pen& pen, Sprite sprite, const Rect& rect, Color colour = kWhite);
    void AddQuad(const Pen& pen, Texture& texture, const Rect& rect, const Rect& uv, Color colour);
    /// A convex polygon.
    void AddPolygon(const Pen& pen, Texture& texture, std::span<const Corner> corners, Color colour);
    /// Flat colour.
    void AddFill(const Pen& pen, const Rect& rect, Color colour);
    /// Draws nothing, but has the sprite's page loaded.
    void Preload(Sprite sprite) { m_preloads.push_back(sprite.Data().page.get()); }

    /// Output pixels to a canvas unit, so that text is rasterised at the size it is shown.
    float PixelScale() const { return m_pixelScale; }
    /// `screen` is in canvas units. What a solid picture hides all of is left out; without a screen, nothing is.
    void Reset(float pixelScale, const Rect& screen = {});
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }
    const std::vector<Texture*>& Preloads() const { return m_preloads; }
    /// What was left out for lying under a solid picture, with no triangles: its textures are still wanted, since
    /// what covers it may move away or fade.
    const std::vector<Batch>& Hidden() const { return m_hidden; }

private:
    /// Forgets what is drawn so far, keeping its textures in `Hidden`, when this solid rectangle covers the screen.
    void Cover(const Pen& pen, const Rect& rect, Color colour);
    /// The corners are in canvas units and inside the clip.
    void Append(const Pen& pen, Texture& texture, std::span<const Corner> corners, Color colour);

    std::vector<Corner> m_polygon, m_clipped;
    Sprite m_white;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
    std::vector<Texture*> m_preloads;
    std::vector<Batch> m_hidden;
    Rect m_screen;
    float m_pixelScale = 1;
};

}  // namespace vireo
