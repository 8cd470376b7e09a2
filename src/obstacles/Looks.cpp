/*
 * Small helpers that shake a node or change the picture of an image.
 */
#include "obstacles/Looks.h"

#include "engine/Engine.h"

namespace vireo {

void Shake(const Ref<Object>& node, float fromDegrees, float toDegrees) {
    node->KillTweens();
    // A shake cut short leaves the node tilted, and the new one would swing around that tilt.
    node->SetRotation(0);
    Tween(node).PunchRotation(-Decor::Range(fromDegrees, toDegrees), 0.6f, 5).Eased(Ease::InSine);
}

void ShowSprite(const Ref<Image>& image, Sprite sprite) {
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void ShowSprite(const Ref<Image>& image, std::string_view name) {
    ShowSprite(image, Sprite::Load(name));
}

}  // namespace vireo
