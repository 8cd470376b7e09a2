#pragma once

#include "engine/anim/Keyframes.h"
#include "engine/ui/Graphic.h"

namespace vireo {

enum class EmitterShape { Disc, Ring, Box };
ENUMERATION(EmitterShape, "", "disc ring box")

/// A burst or stream of sprites, which begins anew at every showing. Each particle is a function of time and a seed, so
/// nothing is simulated and an emitter that is not drawn costs nothing. Keys run from 0 to 1 over a particle's life.
class Particles : public Graphic {
    COMPONENT(Particles, Graphic, sprites, colors, count, rate, duration, delay, repeat, prewarm, life, shape, area,
              angle, even, speed, gravity, drag, sway, width, grow, fade, tint, tilt, spin, flutter, align, streak,
              trail, travel, shatter)

public:
    /// Each particle picks one of each.
    List<Sprite> sprites;
    List<Color> colors;

    /// A burst of so many, spread over `duration` and made again every `repeat` seconds, if these are given.
    int count = 0;
    /// Or a stream of so many a second, for `duration` or for ever.
    float rate = 0;
    float duration = 0;
    float delay = 0;
    float repeat = 0;
    /// The stream looks as if it had always been running.
    bool prewarm = false;
    FloatRange life{1, 1};

    /// Where they are born; `area` is the shape's width and height. On a disc or ring they head outwards.
    EmitterShape shape = EmitterShape::Disc;
    Vec2 area{0, 0};
    /// Degrees counter-clockwise from the right. `even` shares the range out among a burst.
    FloatRange angle{0, 360};
    bool even = false;
    FloatRange speed;
    /// Downwards, in units a second squared.
    float gravity = 0;
    /// Speed dies away at this rate: a particle goes `speed / drag` far.
    float drag = 0;
    /// Drifts this far from side to side.
    float sway = 0;

    FloatRange width{32, 32};
    Keyframes<float> grow;
    Keyframes<float> fade;
    Keyframes<Color> tint;
    /// Degrees at birth, degrees a second, and flips a second.
    FloatRange tilt;
    FloatRange spin;
    FloatRange flutter;
    /// Points along its way, and is longer by `streak` seconds of it.
    bool align = false;
    float streak = 0;
    /// They stay where they were born when the object moves on.
    bool trail = false;
    /// The birthplace moves at this velocity, as if behind a rocket.
    Vec2 travel{0, 0};
    /// The burst is the first sprite, `width` wide, breaking into `count` wedges: 4, 8, 12…
    bool shatter = false;

    /// Begins anew.
    void Play();
    /// No more are born; the living go on.
    void Stop();

    void Validate() override;
    void Draw(DrawList& list, const Pen& pen) override;

protected:
    void OnEnable() override { Play(); }

private:
    struct Footprint {
        double time;
        Vec2 origin;
    };

    void DrawStream(DrawList& list, const Pen& pen, double time) const;
    void DrawBursts(DrawList& list, const Pen& pen, double time) const;
    void DrawParticle(DrawList& list, Pen pen, int64_t number, double birth, double time) const;
    void DrawWedge(DrawList& list, Pen pen, int index, float age) const;
    Color ColourAt(float spent) const;
    void RememberPlace(double time, Vec2 origin);
    Vec2 PlaceAt(double time) const;

    uint64_t m_seed = 0;
    double m_startedAt = 0;
    std::optional<double> m_stoppedAt;
    /// Where a trail's emitter was drawn, oldest first.
    List<Footprint> m_footprints;
};

}  // namespace vireo
