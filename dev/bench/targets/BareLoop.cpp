/*
 * Writes a drawn frame to a scratch file, has a separate process draw it, and reads back that
 * process's frame time and peak memory as a yardstick. The file is built purely by appending, so
 * the order of the calls is its layout: header, textures, then batches.
 */
#include "bench/targets/BareLoop.h"

#include "bench/FrameFile.h"
#include "bench/targets/Process.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"

namespace vireo::bench {
namespace {

constexpr double kMostMegabytesOverBare = 100;

// Copies the items' raw memory, so T must be trivially copyable and hold no pointers.
template <class T>
void Append(const std::string& path, const std::vector<T>& items) {
    Files::Append(path, {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)});
}

void AppendTexture(const std::string& path, const Texture& texture) {
    const Bitmap bitmap = texture.IsBaked() ? Bitmap::LoadPng(texture.BakedPath(1)) : texture.Pixels();
    Append<frame_file::Texture>(path, {{bitmap.width, bitmap.height}});
    Append(path, bitmap.pixels);
}

void AppendBatch(const std::string& path, const DrawList& frame, const DrawList::Batch& batch, int texture) {
    std::vector<frame_file::Vertex> vertices;
    // Only this batch's slice of the shared vertex list is written. Y is flipped: on a screen 720
    // high, 700 becomes 20.
    for (const auto& [at, colour, uv] : std::span(frame.Vertices()).subspan(batch.firstVertex, batch.vertexCount)) {
        const Vec2 pixel = Screen::FromCanvas(at);
        vertices.push_back(
            {pixel.x, Screen::Height() - pixel.y, {colour[0], colour[1], colour[2], colour[3]}, uv.x, uv.y});
    }
    const auto indices = frame.Indices().begin() + batch.firstIndex;
    Append<frame_file::Batch>(path, {{texture, batch.vertexCount, batch.indexCount}});
    Append(path, vertices);
    Append<int>(path, {indices, indices + batch.indexCount});
}

void WriteFrame(const std::string& path, const DrawList& frame) {
    // Batches that share a texture share one entry, found by pointer; its position here is the
    // number that each batch stores.
    List<const Texture*> textures;
    for (const DrawList::Batch& batch : frame.Batches()) {
        if (!textures.Contains(batch.texture.get())) textures.push_back(batch.texture.get());
    }
    const int batches = static_cast<int>(frame.Batches().size());
    Append<frame_file::Header>(path, {{Screen::Width(), Screen::Height(), textures.Count(), batches}});
    for (const Texture* texture : textures) AppendTexture(path, *texture);
    for (const DrawList::Batch& batch : frame.Batches())
        AppendBatch(path, frame, batch, textures.IndexOf(batch.texture.get()));
}

}  // namespace

BareFigures RunBareLoop(const DrawList& frame, int frames) {
    // Must outlive both the process and the reading of its answer.
    const TempFolder folder;
    const std::string frameFile = folder.Path() + "/frame", answerFile = folder.Path() + "/answer";
    WriteFrame(frameFile, frame);
    Process("vireo-bare-loop", {frameFile, std::to_string(frames)}, answerFile).Wait();
    // The answer is one line, frame milliseconds first and peak megabytes second.
    const List<std::string> answer = Split(Trim(Files::Read(answerFile)), ' ');
    return {ParseDouble(answer[0]), ParseDouble(answer[1])};
}

// The limit applies to the difference: 350 MB against 270 MB counts as 80.
void ComparePeakMemory(Report& report, std::string_view activity, double megabytes, BareFigures bare) {
    report.AtMost(fmt::format("Peak memory above the bare loop's: {}", activity), megabytes - bare.peakMegabytes,
                  kMostMegabytesOverBare, "MB",
                  fmt::format("{:.0f} MB against {:.0f} MB", megabytes, bare.peakMegabytes));
}

}  // namespace vireo::bench
