// The yardstick: SDL alone, drawing one recorded frame again and again. Prints the median frame's milliseconds and the
// peak memory in megabytes.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "bench/FrameFile.h"
#include "bench/Probes.h"

namespace vireo::bench {
namespace {

static_assert(sizeof(frame_file::Vertex) == sizeof(SDL_Vertex));

struct DrawCall {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

template <class T>
std::vector<T> Read(std::istream& file, int count = 1) {
    std::vector<T> items(count);
    if (!file.read(reinterpret_cast<char*>(items.data()), count * sizeof(T))) throw std::runtime_error("no frame file");
    return items;
}

template <class T>
T* Checked(T* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return made;
}

SDL_Texture* ReadTexture(std::istream& file, SDL_Renderer* renderer) {
    const auto [width, height] = Read<frame_file::Texture>(file)[0];
    SDL_Texture* texture =
        Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    const SDL_BlendFactor source = SDL_BLENDFACTOR_ONE, target = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    const SDL_BlendOperation add = SDL_BLENDOPERATION_ADD;
    SDL_SetTextureBlendMode(texture, SDL_ComposeCustomBlendMode(source, target, add, source, target, add));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, Read<Uint32>(file, width * height).data(), width * sizeof(Uint32));
    return texture;
}

std::vector<DrawCall> ReadCalls(std::istream& file, const frame_file::Header& header, SDL_Renderer* renderer) {
    std::vector<SDL_Texture*> textures;
    textures.reserve(std::max(header.textures, 0));
    for (int i = 0; i < header.textures; ++i) textures.push_back(ReadTexture(file, renderer));
    std::vector<DrawCall> calls;
    for (int i = 0; i < header.batches; ++i) {
        const auto batch = Read<frame_file::Batch>(file)[0];
        calls.push_back(
            {textures.at(batch.texture), Read<SDL_Vertex>(file, batch.vertices), Read<int>(file, batch.indices)});
    }
    return calls;
}

void Run(const char* path, int frames) {
    std::ifstream file(path, std::ios::binary);
    const auto header = Read<frame_file::Header>(file)[0];
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = Checked(SDL_CreateWindow("Bare loop", 0, 0, header.width, header.height, SDL_WINDOW_OPENGL));
    SDL_Renderer* renderer = Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    const std::vector<DrawCall> calls = ReadCalls(file, header, renderer);

    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const Stopwatch watch;
        SDL_RenderClear(renderer);
        for (const auto& [texture, vertices, indices] : calls)
            SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), indices.data(), indices.size());
        SDL_RenderPresent(renderer);
        times.push_back(watch.Wall());
    }
    std::printf("%f %f\n", Median(times), PeakMegabytes());
    std::fflush(stdout);
    SDL_Quit();
}

}  // namespace
}  // namespace vireo::bench

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: vireo-bare-loop FRAME_FILE FRAMES");
    vireo::bench::Run(argv[1], std::stoi(argv[2]));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vireo-bare-loop: %s\n", error.what());
    return 1;
}
