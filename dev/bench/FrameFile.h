#pragma once

#include <cstdint>

/// One frame of the game, as the bare loop reads it: a `Header`, then each `Texture` followed by its pixels, then each
/// `Batch` followed by its vertices and its indices.
namespace vireo::bench::frame_file {

struct Header {
    int width, height, textures, batches;
};
struct Texture {
    int width, height;
};
struct Batch {
    int texture, vertices, indices;
};
/// Laid out as SDL's own vertex.
struct Vertex {
    float x, y;
    uint8_t colour[4];
    float u, v;
};

}  // namespace vireo::bench::frame_file
