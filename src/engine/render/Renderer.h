#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/PageLoader.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace vireo {

/// Paints draw lists with OpenGL, and keeps the graphics card's copies of their textures.
class Renderer {
public:
    /// The window must outlive it. Throws when OpenGL is not to be had. `pages` may already be decoding some pages.
    Renderer(SDL_Window* window, bool vsync, PageLoader pages = {});
    ~Renderer();

    /// The window's size in real pixels.
    Vec2 OutputSize() const;
    /// Shows the frame in `area` of the window, in pixels from the top left, with black around it. But for the first, a
    /// frame waits only a moment for its atlas pages; what lies on a late page appears in a later frame.
    void Present(const DrawList& frame, const Rect& area);
    /// Waits for every page.
    Bitmap Capture(const DrawList& frame, int width, int height);
    /// Starts decoding the pages of a frame that is to be shown at `pixelScale` output pixels to a canvas unit, for a
    /// renderer that is yet to be made.
    static PageLoader Foresee(const DrawList& frame, float pixelScale);

private:
    struct Card;
    struct Upload;
    struct Dropped;

    void Paint(const DrawList& frame, const Rect& area, PageLoader::Clock::duration patience);
    void Draw(const DrawList& frame, const Rect& area);
    /// Marks the texture as in use, and sees to it that its copy is made or brought up to date.
    void Request(Texture& texture, bool grey, int density);
    void CatchUp(Texture& texture);
    void Create(Upload& upload, const Bitmap& bitmap, bool grey);
    /// A texture for a page of that size: one that a dropped page held, if one suits, or else a new one.
    Card CardFor(glm::ivec2 page);
    /// Gives a decoded page its texture, whose rows `FillPages` copies into it.
    void StartFilling(const std::shared_ptr<Upload>& upload, Bitmap page);
    /// Copies the rows of pages that have arrived, about `pixels` of them, and lets those that are whole be drawn.
    void FillPages(int64_t pixels);
    void ReleaseIdleTextures(int density);
    /// Keeps what the upload holds to be let go of later, and gives true.
    bool Drop(Upload& upload);
    void LetGoOfOneDropped(bool busy);

    SDL_Renderer* m_renderer;
    /// By texture and whether it is the grey copy.
    std::map<std::pair<const Texture*, bool>, std::shared_ptr<Upload>> m_uploads;
    PageLoader m_loader;
    std::vector<Vec2> m_positions, m_uvs;
    std::vector<std::weak_ptr<Upload>> m_filling;
    std::vector<Dropped> m_dropped;
    int m_frame = 0;
    /// The last frame that made a texture.
    int m_madeInFrame = -1;
    /// The main thread's processor time when the last frame was presented, and how many frames since then have been too
    /// busy to take a page.
    double m_presentedAtMs = 0;
    int m_framesHeld = 0;
};

}  // namespace vireo
