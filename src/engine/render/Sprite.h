#pragma once

#include <string>
#include <string_view>

#include "engine/io/Reflect.h"

namespace vireo {

class Texture;

/// Where a baked picture lies.
struct SpriteData {
    std::string name;
    std::shared_ptr<Texture> page;
    Rect uv;  ///< `min` is the picture's bottom left corner
    Vec2 size;
    /// Nine-slice borders in design units; all 0 for a plain picture.
    float left = 0, top = 0, right = 0, bottom = 0;
    /// Every pixel is solid, so the sprite hides whatever lies beneath it.
    bool solid = false;
};

/// A baked picture, by name; as cheap to copy as a pointer. Its pixels are loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    /// Throws when there is no such sprite.
    static Sprite Load(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// Those whose names begin with `prefix`, sorted by name.
    static List<Sprite> All(std::string_view prefix);

    explicit operator bool() const { return m_data; }
    bool operator==(const Sprite&) const = default;
    /// "" when empty.
    const std::string& Name() const;
    /// In design units.
    Vec2 Size() const;
    const SpriteData& Data() const;

private:
    const SpriteData* m_data = nullptr;
};

template <>
struct Describe<Sprite> {
    static const Type kType;
};

}  // namespace vireo
