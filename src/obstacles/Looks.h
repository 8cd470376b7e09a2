#pragma once

#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"

namespace vireo {

class Image;

/// Rocks the object by a random angle between the two; a shake that is still running starts afresh.
void Shake(const Ref<Object>& node, float fromDegrees, float toDegrees);

/// Shows the sprite at its own size.
void ShowSprite(const Ref<Image>& image, Sprite sprite);
void ShowSprite(const Ref<Image>& image, std::string_view name);

}  // namespace vireo
