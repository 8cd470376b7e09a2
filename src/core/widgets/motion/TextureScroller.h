#pragma once

#include "engine/ui/Image.h"

namespace vireo {

/// Rolls its object's image through a list of sprites like a slot machine, slowing down to stop on a chosen one.
class TextureScroller : public Component {
    COMPONENT(TextureScroller, Component, textures, initialSpeed, slowDownFactor, minInterval)

public:
    void StartScrolling(int targetIndex);
    void SetTexture(int index) { GetComponent<Image>()->SetSprite(textures[index]); }

private:
    Routine Roll(int targetIndex);

    List<Sprite> textures;
    /// Seconds to a sprite at first; it grows by the factor until it has passed `minInterval`.
    float initialSpeed = 0.02f;
    float slowDownFactor = 1.2f;
    float minInterval = 0.1f;
    Timer m_roll;
};

}  // namespace vireo
