/*
 * Poses an image anew at each draw from the time since it last began, counted in lives, and hands
 * the posed pen to the plain image or to the current frame.
 */
#include "engine/anim/AnimatedImage.h"

#include "engine/render/DrawList.h"

namespace vireo {

DEFINE_COMPONENT(AnimatedImage)

void AnimatedImage::Validate() {
    // Written so that NaN fails too.
    if (!(life > 0)) throw Error("an animated image's life must be above 0");
}

void AnimatedImage::Draw(DrawList& list, const Pen& pen) {
    const double lives = (Time::Now() - m_startedAt - delay) / life;
    if (lives < 0 || (lives >= 1 && !loop && !hold)) return;
    // Looping wraps 2.25 lives to 0.25; holding may pass 1, where keys keep their last value.
    const auto spent = static_cast<float>(loop ? lives - std::floor(lives) : lives);

    Pen posed = pen;
    posed.transform = pen.transform *
                      Affine::From(move.At(spent, {0, 0}, ease), spin.At(spent, 0, ease), grow.At(spent, {1, 1}, ease));
    posed.tint = pen.tint * tint.At(spent, kWhite);
    posed.tint.a *= Clamp01(fade.At(spent, 1));
    if (!frames) return Image::Draw(list, posed);
    if (const Sprite frame = frames.At(spent, {})) list.AddSprite(posed, frame, LocalRect());
}

}  // namespace vireo
