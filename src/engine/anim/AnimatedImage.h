#pragma once

#include "engine/anim/Keyframes.h"
#include "engine/ui/Image.h"

namespace vireo {

/// An image with keys of its own, for flashes, rings and beams; they begin anew at every showing and run from 0 to 1
/// over `life`. Only the picture changes, not the object. Unless it loops or holds, it is unseen before and after.
class AnimatedImage : public Image {
    COMPONENT(AnimatedImage, Image, life, delay, loop, hold, ease, move, grow, spin, fade, tint, frames)

public:
    float life = 1;
    float delay = 0;
    bool loop = false;
    /// Stays at its last keys.
    bool hold = false;
    Ease ease = Ease::Linear;
    Keyframes<Vec2> move;
    Keyframes<Vec2> grow;
    /// Degrees.
    Keyframes<float> spin;
    Keyframes<float> fade;
    Keyframes<Color> tint;
    Keyframes<Sprite> frames;

    /// Begins anew.
    void Play() { m_startedAt = Time::Now(); }

    void Validate() override;
    void Draw(DrawList& list, const Pen& pen) override;

protected:
    void OnEnable() override { Play(); }

private:
    double m_startedAt = 0;
};

}  // namespace vireo
