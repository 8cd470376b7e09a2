#include "engine/render/Renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <ranges>
#include <span>
#include <utility>

#include "engine/base/FrameCosts.h"
#include "engine/base/Owned.h"
#include "engine/scene/Screen.h"

namespace vireo {
namespace {

using CardTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Above this many pixels to a canvas unit, the double-density atlases are worth their memory.
constexpr float kDoubleDensityFrom = 1.2f;
/// At single density. Idle textures stay while all together fit the first, and however full the frame, up to the
/// second.
constexpr int kPixelsKept = 9'000'000, kIdlePixelsKept = 1'500'000;
constexpr int kLargeBlockBytes = 1 << 20, kGreyedBytes = 1 << 18;
/// The driver lets go of several megabytes of small blocks every frame and takes them again; handed back to the system
/// each time, they would cost every frame a page fault for each page.
constexpr int kHeapSlackBytes = 8 << 20;
constexpr std::chrono::milliseconds kFramePatience(14);
/// Making a texture for a page costs the driver 2 to 4 ms of the main thread, and copying its pixels about a
/// millisecond for each million, so a page is made in one frame and its four or five million pixels are copied over the
/// next few, and a popup that brings several spreads them over its first frames, while it is still small. A page is
/// taken once the one before it is copied: as a frame that makes a texture copies none, a second page at once would be
/// drawn a frame sooner at most, and would hold its decoded pixels and its texture meanwhile.
constexpr int64_t kPixelsCopiedPerFrame = 1'500'000;
constexpr size_t kPagesPerFrame = 1, kPagesFilledAtOnce = 1;
/// A frame that has spent this much of the main thread before it is drawn, such as the first of a screen, takes no
/// page, unless the frames before it took none either.
constexpr double kBusyFrameMs = 2.5;
constexpr int kMostFramesHeld = 4;
constexpr std::chrono::hours kEndlessPatience(1);

int DensityAt(float pixelScale) {
    return pixelScale > kDoubleDensityFrom ? 2 : 1;
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

glm::ivec2 SizeOf(SDL_Texture* texture) {
    glm::ivec2 size(0);
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

int64_t Area(glm::ivec2 size) {
    return int64_t{size.x} * size.y;
}

void CopyRows(SDL_Texture* target, const Bitmap& bitmap, Texture::Rows rows, bool grey) {
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    if (!grey) {
        const SDL_Rect area{0, rows.first, bitmap.width, rows.end - rows.first};
        SDL_UpdateTexture(target, &area, &bitmap.At(0, rows.first), pitch);
        return;
    }
    // A few rows at a time, in memory that the heap hands out again, rather than a fresh copy of the whole page.
    const int step = std::max(1, kGreyedBytes / pitch);
    std::vector<Pixel> greyed;
    for (int top = rows.first; top < rows.end; top += step) {
        const SDL_Rect area{0, top, bitmap.width, std::min(step, rows.end - top)};
        const Pixel* from = &bitmap.At(0, top);
        greyed.assign(from, from + area.w * area.h);
        TurnGrey(greyed);
        SDL_UpdateTexture(target, &area, greyed.data(), pitch);
    }
}

}  // namespace

/// A texture on the graphics card, and the share of it that the pixels fill from its top left.
struct Renderer::Card {
    CardTexture texture;
    Vec2 used{1, 1};
};

struct Renderer::Upload {
    std::weak_ptr<Texture> source;
    /// Drawn once it is whole; until then the page's rows go into `filling`.
    Card copy, filling;
    Bitmap page;
    int rowsFilled = 0;
    int density = 0;
    int pixels = 0;
    int lastFrame = 0;
};

/// What a dropped texture held. Giving a page's memory back costs the driver a millisecond or more, so one is let go of
/// a frame, and none in a frame that has made a texture or is busy.
struct Renderer::Dropped {
    Card copy, filling;
    Bitmap page;
};

Renderer::Renderer(SDL_Window* window, bool vsync, PageLoader pages) : m_loader(std::move(pages)) {
    // Pages come and go; left to itself the allocator would keep their memory, some 50 MB of it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapSlackBytes);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!m_renderer) throw Error("cannot draw with OpenGL: {}", SDL_GetError());
}

Renderer::~Renderer() {
    m_loader = {};
    m_uploads.clear();
    m_dropped.clear();
    SDL_DestroyRenderer(m_renderer);
}

Vec2 Renderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return Vec2(width, height);
}

void Renderer::Present(const DrawList& frame, const Rect& area) {
    Paint(frame, area, m_frame == 0 ? kEndlessPatience : kFramePatience);
    const CostStage cost("presenting");
    SDL_RenderPresent(m_renderer);
    m_presentedAtMs = ThreadCpuMs();
}

Bitmap Renderer::Capture(const DrawList& frame, int width, int height) {
    const CardTexture target(
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(m_renderer, target.get()) != 0) {
        throw Error("cannot take a picture: {}", SDL_GetError());
    }
    Paint(frame, {{0, 0}, Vec2(width, height)}, kEndlessPatience);
    Bitmap picture(width, height);
    const int status =
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), width * sizeof(Pixel));
    if (status != 0) throw Error("cannot take a picture: {}", SDL_GetError());
    return picture;  // destroying the target turns the renderer back to the window
}

void Renderer::Paint(const DrawList& frame, const Rect& area, PageLoader::Clock::duration patience) {
    ++m_frame;
    // First of all, because a new texture may have the address of a dead one.
    std::erase_if(m_uploads, [&](const auto& entry) { return entry.second->source.expired() && Drop(*entry.second); });

    const int density = DensityAt(area.Size().y / Screen::kCanvasHeight);
    // Front to back, so that a loading screen is there before what it hides.
    for (const DrawList::Batch& batch : frame.Batches() | std::views::reverse)
        Request(*batch.texture, batch.grey, density);
    if (patience != kEndlessPatience) {
        for (const DrawList::Batch& hidden : frame.Hidden()) Request(*hidden.texture, hidden.grey, density);
        for (Texture* page : frame.Preloads()) Request(*page, false, density);
    }
    ReleaseIdleTextures(density);
    const bool waits = patience == kEndlessPatience;
    std::erase_if(m_filling, [](const std::weak_ptr<Upload>& upload) { return upload.expired(); });
    const bool busy = ThreadCpuMs() - m_presentedAtMs > kBusyFrameMs && m_framesHeld < kMostFramesHeld;
    m_framesHeld = busy ? m_framesHeld + 1 : 0;
    // No page for a busy frame, nor for one that has made a texture already, such as that of new glyphs.
    if (waits || (!busy && m_filling.size() < kPagesFilledAtOnce && m_madeInFrame != m_frame)) {
        const CostStage cost("waiting for pages");
        m_loader.Deliver(patience, waits ? SIZE_MAX : kPagesPerFrame);
    }
    FillPages(waits ? INT64_MAX : kPixelsCopiedPerFrame);
    LetGoOfOneDropped(busy);
    const CostStage cost("draw calls");
    Draw(frame, area);
}

PageLoader Renderer::Foresee(const DrawList& frame, float pixelScale) {
    PageLoader pages;
    for (const DrawList::Batch& batch : frame.Batches() | std::views::reverse) {
        if (batch.texture->IsBaked()) pages.Prefetch(batch.texture->BakedPath(DensityAt(pixelScale)));
    }
    return pages;
}

void Renderer::Draw(const DrawList& frame, const Rect& area) {
    const Vec2 centre = area.Centre(), scale = area.Size() / Screen::CanvasSize();
    m_positions.clear();
    for (const DrawList::Vertex& vertex : frame.Vertices()) {
        m_positions.emplace_back(centre.x + vertex.position.x * scale.x, centre.y - vertex.position.y * scale.y);
    }

    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer);
    const SDL_Rect clip{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                        RoundToInt(area.Size().y)};
    SDL_RenderSetClipRect(m_renderer, &clip);
    for (const DrawList::Batch& batch : frame.Batches()) {
        const Card& card = m_uploads.at({batch.texture.get(), batch.grey})->copy;
        if (!card.texture) continue;
        const DrawList::Vertex& first = frame.Vertices()[batch.firstVertex];
        const float* uvs = &first.uv.x;
        int uvStride = sizeof first;
        if (card.used != Vec2(1, 1)) {
            m_uvs.clear();
            const std::span vertices(&first, batch.vertexCount);
            for (const DrawList::Vertex& vertex : vertices) m_uvs.push_back(vertex.uv * card.used);
            uvs = &m_uvs[0].x, uvStride = sizeof(Vec2);
        }
        SDL_RenderGeometryRaw(m_renderer, card.texture.get(), &m_positions[batch.firstVertex].x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(first.colour), sizeof first, uvs, uvStride,
                              batch.vertexCount, &frame.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
}

void Renderer::Request(Texture& texture, bool grey, int density) {
    if (!texture.IsBaked()) CatchUp(texture);
    std::shared_ptr<Upload>& upload = m_uploads[{&texture, grey}];
    if (!upload) {
        upload = std::make_shared<Upload>(Upload{.source = texture.weak_from_this()});
        // A texture that fails is logged once and left out; the rest of the frame is still drawn.
        if (!texture.IsBaked()) Guarded([&] { Create(*upload, texture.Pixels(), grey); });
    }
    upload->lastFrame = m_frame;
    if (!texture.IsBaked() || std::exchange(upload->density, density) == density) return;
    // A page is greyed where it is decoded.
    m_loader.Add(
        texture.BakedPath(density), [this, upload](Bitmap page) { StartFilling(upload, std::move(page)); }, grey);
}

/// Those that were last used longest ago go first.
void Renderer::ReleaseIdleTextures(int density) {
    std::vector<const Upload*> idle;
    const int area = density * density;
    int room = kPixelsKept * area;
    for (const auto& [key, upload] : m_uploads) {
        if (upload->lastFrame == m_frame) {
            room -= upload->pixels;
        } else {
            idle.push_back(upload.get());
        }
    }
    room = std::max(room, kIdlePixelsKept * area);
    std::ranges::sort(idle, std::greater(), &Upload::lastFrame);
    for (const Upload* upload : idle) {
        room -= upload->pixels;
        if (room < 0)
            std::erase_if(m_uploads,
                          [&](const auto& entry) { return entry.second.get() == upload && Drop(*entry.second); });
    }
}

bool Renderer::Drop(Upload& upload) {
    m_dropped.push_back({std::move(upload.copy), std::move(upload.filling), std::move(upload.page)});
    return true;
}

void Renderer::LetGoOfOneDropped(bool busy) {
    if (m_dropped.empty() || busy || m_madeInFrame == m_frame) return;
    const CostStage cost("dropping textures");
    m_dropped.erase(m_dropped.begin());
}

void Renderer::CatchUp(Texture& texture) {
    const Texture::Rows rows = texture.TakeChanges();
    if (rows.first >= rows.end) return;
    const CostStage cost("texture updates");
    for (const bool grey : {false, true}) {
        const auto found = m_uploads.find({&texture, grey});
        if (found != m_uploads.end()) CopyRows(found->second->copy.texture.get(), texture.Pixels(), rows, grey);
    }
}

namespace {

CardTexture MakeTexture(SDL_Renderer* renderer, glm::ivec2 size) {
    const CostStage cost("making textures");
    CardTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) throw Error("cannot make a texture of {} by {}: {}", size.x, size.y, SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void Renderer::Create(Upload& upload, const Bitmap& bitmap, bool grey) {
    upload.copy.texture = MakeTexture(m_renderer, {bitmap.width, bitmap.height});
    m_madeInFrame = m_frame;
    upload.pixels = bitmap.width * bitmap.height;
    const CostStage cost("texture uploads");
    CopyRows(upload.copy.texture.get(), bitmap, {0, bitmap.height}, grey);
}

Renderer::Card Renderer::CardFor(glm::ivec2 page) {
    Card* best = nullptr;
    for (Dropped& dropped : m_dropped) {
        for (Card* card : {&dropped.copy, &dropped.filling}) {
            const glm::ivec2 size = SizeOf(card->texture.get());
            const bool fits = size.x >= page.x && size.y >= page.y;
            if (fits && (!best || Area(size) < Area(SizeOf(best->texture.get())))) best = card;
        }
    }
    Card card;
    if (best) {
        card.texture = std::move(best->texture);
        std::erase_if(m_dropped, [](const Dropped& dropped) {
            return !dropped.copy.texture && !dropped.filling.texture && dropped.page.pixels.empty();
        });
    } else {
        card.texture = MakeTexture(m_renderer, page);
        m_madeInFrame = m_frame;
    }
    card.used = Vec2(page) / Vec2(SizeOf(card.texture.get()));
    return card;
}

void Renderer::StartFilling(const std::shared_ptr<Upload>& upload, Bitmap page) {
    // Room is made for the page at once, rather than in the next frame, so that what is dropped for it can hold it.
    const glm::ivec2 pageSize(page.width, page.height);
    upload->lastFrame = m_frame;
    upload->pixels = static_cast<int>(Area(pageSize));
    ReleaseIdleTextures(upload->density);
    upload->filling = CardFor(pageSize);
    const glm::ivec2 size = SizeOf(upload->filling.texture.get());
    upload->pixels = size.x * size.y;
    upload->page = std::move(page);
    upload->rowsFilled = 0;
    if (std::ranges::find_if(m_filling, [&](const auto& filling) { return filling.lock() == upload; }) ==
        m_filling.end())
        m_filling.push_back(upload);
}

void Renderer::FillPages(int64_t pixels) {
    const CostStage cost("texture uploads");
    const bool everything = pixels == INT64_MAX;
    while (pixels > 0 && !m_filling.empty()) {
        const std::shared_ptr<Upload> upload = m_filling.front().lock();
        if (!upload) {
            m_filling.erase(m_filling.begin());
            continue;
        }
        // Making a texture costs the driver more than the rows of a frame, so a frame that has made one copies none.
        if (m_madeInFrame == m_frame && !everything) return;
        const Bitmap& page = upload->page;
        const int64_t rowsLeft = page.height - upload->rowsFilled;
        const int rows = static_cast<int>(std::min(rowsLeft, std::max<int64_t>(1, pixels / std::max(page.width, 1))));
        if (rows > 0) {
            CopyRows(upload->filling.texture.get(), page, {upload->rowsFilled, upload->rowsFilled + rows}, false);
            upload->rowsFilled += rows;
            pixels -= int64_t{rows} * page.width;
        }
        if (upload->rowsFilled < page.height) continue;
        upload->copy = std::move(upload->filling);
        upload->page = {};
        m_filling.erase(m_filling.begin());
    }
}

}  // namespace vireo
