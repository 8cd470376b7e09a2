#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vireo {

/// Premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}
    /// Takes the file's channels as they are. Throws when it cannot be read.
    static Bitmap LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

/// The grey that is as bright as a colour.
constexpr float Luminance(float r, float g, float b) {
    return 0.3f * r + 0.59f * g + 0.11f * b;
}

/// Turns each pixel into the grey that is as bright.
void TurnGrey(std::span<Pixel> pixels);

/// What triangles are painted with: a baked atlas page, or pixels that may change. The display keeps its own copy on
/// the graphics card, so a texture needs no display to exist.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A range of rows, the end excluded.
    struct Rows {
        int first = 0, end = 0;
    };

    /// Whether the pixels can have colour. Greyed, pixels that are all greys stay as they are.
    enum class Colours { Any, GreysOnly };

    explicit Texture(std::string atlasPage) : m_atlasPage(std::move(atlasPage)) {}
    explicit Texture(Bitmap bitmap, Colours colours = Colours::Any) : m_bitmap(std::move(bitmap)), m_colours(colours) {}

    bool IsBaked() const { return !m_atlasPage.empty(); }
    /// Drawn grey, it needs no grey copy.
    bool HasOnlyGreys() const { return m_colours == Colours::GreysOnly; }
    /// The file of a baked page at 1 or 2 pixels to a design unit.
    std::string BakedPath(int density) const;

    /// The pixels of a texture that is not baked.
    const Bitmap& Pixels() const { return m_bitmap; }
    /// The same, to change within these rows.
    Bitmap& Edit(Rows rows);
    /// The rows edited since the last call.
    Rows TakeChanges();

private:
    std::string m_atlasPage;
    Bitmap m_bitmap;
    Colours m_colours = Colours::Any;
    Rows m_changed;
};

}  // namespace vireo
