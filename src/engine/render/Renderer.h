#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace vireo {

/// Paints draw lists with OpenGL, and keeps the graphics card's copies of their textures.
class Renderer {
public:
    /// The window must outlive it. Throws when OpenGL is not to be had.
    Renderer(SDL_Window* window, bool vsync);
    ~Renderer();

    /// The window's size in real pixels.
    Vec2 OutputSize() const;
    /// Shows the frame in `area` of the window, in pixels from the top left, with black around it.
    void Present(const DrawList& frame, const Rect& area);
    Bitmap Capture(const DrawList& frame, int width, int height);
    void ReleaseIdleTextures();

private:
    struct Upload;

    void Paint(const DrawList& frame, const Rect& area);
    SDL_Texture* Uploaded(Texture& texture, bool grey, int density);
    void CatchUp(Texture& texture);
    void Create(Upload& upload, const Bitmap& bitmap, bool grey);

    SDL_Renderer* m_renderer;
    /// By texture and whether it is the grey copy.
    std::map<std::pair<const Texture*, bool>, std::unique_ptr<Upload>> m_uploads;
    std::vector<Vec2> m_positions;
    int m_frame = 0;
};

}  // namespace vireo
