/*
 * Looks sprites up by name in an index that the first lookup reads from `sprites.tsv`. The rows
 * are sorted by name, so a binary search finds one sprite or the start of a run with a common
 * prefix. A `Sprite` holds just a pointer into that unchanging vector, null when it is empty.
 */
#include "engine/render/Sprite.h"

#include <cstdio>
#include <span>

#include "engine/base/Owned.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace vireo {
namespace {

// The order of the tab-separated fields in a line of the index.
enum Column { kName, kPage, kX, kY, kWidth, kHeight, kLeft, kTop, kRight, kBottom, kSolid };

struct Page {
    std::shared_ptr<Texture> texture;
    Vec2 size;
};

void CloseFile(std::FILE* file) {
    std::fclose(file);
}

/// From the header alone, so that no pixels are decoded.
Vec2 ReadPngSize(const std::string& path) {
    constexpr int kWidthAt = 16, kHeightAt = 20;
    unsigned char header[24];
    const Owned<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fread(header, sizeof header, 1, file.get()) != 1) throw Error("cannot read {}", path);
    // PNG stores four bytes, highest first; the first is skipped here, so 0 0 8 0 gives 8 * 256 =
    // 2048.
    const auto number = [&](int at) { return header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return Vec2(number(kWidthAt), number(kHeightAt));
}

SpriteData ReadRow(const List<std::string>& row, std::map<std::string, Page>& pages) {
    // The first row to name a page makes its texture and reads its size; later rows share both.
    Page& page = pages[row[kPage]];
    if (!page.texture) {
        page.texture = std::make_shared<Texture>(row[kPage]);
        page.size = ReadPngSize(page.texture->BakedPath(1));
    }
    const auto number = [&](Column column) { return ParseFloat(row[column]); };
    const Vec2 size(number(kWidth), number(kHeight));
    // Rows count down from the page's top, so the bottom edge has the larger y. On a 100 by 100
    // page, x 10, y 20, width 30 and height 40 give uv from (0.1, 0.6) to (0.4, 0.2).
    const Vec2 bottomLeft(number(kX), number(kY) + size.y), topRight(number(kX) + size.x, number(kY));
    const Rect uv{bottomLeft / page.size, topRight / page.size};
    SpriteData sprite{row[kName], page.texture, uv, size, number(kLeft), number(kTop), number(kRight), number(kBottom)};
    sprite.solid = row[kSolid] == "1";
    return sprite;
}

std::vector<SpriteData> ReadIndex() {
    std::vector<SpriteData> sprites;
    std::map<std::string, Page> pages;
    for (const std::string& line : Split(Files::Read(Resources::Root() + "/sprites.tsv"), '\n')) {
        if (!line.empty()) sprites.push_back(ReadRow(Split(line, '\t'), pages));
    }
    std::ranges::sort(sprites, {}, &SpriteData::name);
    return sprites;
}

/// The sprites from `name` on, in order. The index never changes, so every app of the process shares it.
std::span<const SpriteData> SpritesFrom(std::string_view name) {
    // Should reading throw, the static stays unset and the next call tries again.
    static const std::vector<SpriteData> kIndex = ReadIndex();
    return {std::ranges::lower_bound(kIndex, name, std::less<>(), &SpriteData::name), kIndex.end()};
}

void ParseSprite(void* sprite, std::string_view name) {
    *static_cast<Sprite*>(sprite) = name.empty() || name == "none" ? Sprite() : Sprite::Load(name);
}

std::string PrintSprite(const void* sprite) {
    return static_cast<const Sprite*>(sprite)->Name();
}

}  // namespace

const Type Describe<Sprite>::kType{
    .kind = Type::Asset, .assign = AssignAs<Sprite>, .parse = ParseSprite, .print = PrintSprite};

Sprite Sprite::Load(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw Error("there is no sprite \"{}\"", name);
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    const auto rest = SpritesFrom(name);
    // The search gives the first name not below `name`, which may be another sprite's.
    if (!rest.empty() && rest.front().name == name) sprite.m_data = &rest.front();
    return sprite;
}

List<Sprite> Sprite::All(std::string_view prefix) {
    List<Sprite> sprites;
    for (const SpriteData& data : SpritesFrom(prefix)) {
        // Names with the same prefix lie together, so the first without it ends the run; an empty
        // prefix takes the whole index.
        if (!data.name.starts_with(prefix)) break;
        sprites.emplace_back().m_data = &data;
    }
    return sprites;
}

const std::string& Sprite::Name() const {
    // Static, so that the reference returned for an empty sprite stays valid.
    static const std::string kNone;
    return m_data ? m_data->name : kNone;
}

Vec2 Sprite::Size() const {
    return m_data ? m_data->size : Vec2();
}

const SpriteData& Sprite::Data() const {
    if (!m_data) throw Error("an empty sprite has no picture");
    return *m_data;
}

}  // namespace vireo
