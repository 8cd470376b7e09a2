#include "standins/social/endpoints/Names.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace vireo::social {
namespace {

struct Block {
    char32_t first;
    char32_t last;

    bool Holds(char32_t point) const { return first <= point && point <= last; }
};

constexpr Block kBlanks[] = {
    {U' ', U' '},     {0xA0, 0xA0},     {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000},
};

/// Controls; fillers, joiners, marks and selectors that show nothing; the embeddings, overrides and isolates that turn
/// the direction of what follows them.
constexpr Block kDeceivers[] = {
    {0x00, 0x1F},     {0x7F, 0x9F},       {0xAD, 0xAD},       {0x34F, 0x34F},     {0x61C, 0x61C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsIn(char32_t point, std::span<const Block> blocks) {
    return std::ranges::any_of(blocks, [point](const Block& block) { return block.Holds(point); });
}

std::vector<char32_t> Decode(std::string_view utf8) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length && at + next < utf8.size(); ++next)
            point = point << 6 | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

}  // namespace

std::optional<std::string> FaultOfName(std::string_view utf8) {
    const std::vector<char32_t> points = Decode(utf8);
    if (std::ranges::any_of(points, [](char32_t point) { return IsIn(point, kDeceivers); }))
        return "A name cannot hold control, invisible or direction-changing characters.";
    if (std::ranges::all_of(points, [](char32_t point) { return IsIn(point, kBlanks); }))
        return "A name cannot be blank.";
    return std::nullopt;
}

std::u32string NameKey(std::string_view utf8) {
    std::u32string key;
    bool blank = false;
    for (const char32_t point : Decode(utf8)) {
        if (IsIn(point, kBlanks)) {
            blank = !key.empty();
            continue;
        }
        if (std::exchange(blank, false)) key += U' ';
        key += point >= U'A' && point <= U'Z' ? point - U'A' + U'a' : point;
    }
    return key;
}

}  // namespace vireo::social
