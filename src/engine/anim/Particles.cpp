/*
 * Draws particles straight from the emitter's clock; between frames it keeps little more than a
 * seed, the start and stop times and, for trails, past places. `Draw` works out which births could
 * still be alive, as a stream or as bursts. A birth's number seeds its dice, which therefore roll
 * the same at each frame, and a closed formula turns its age into a flight.
 */
#include "engine/anim/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"

namespace vireo {
namespace {

constexpr int kMostAlive = 2000;
constexpr float kSwaysPerSecond = 0.7f;

struct Flight {
    Vec2 position;
    Vec2 velocity;
};

/// The closed form of constant pull against linear drag.
Flight Fly(Flight start, Vec2 pull, float drag, float age) {
    // Without drag there is no terminal velocity, and the formula below would divide by zero.
    if (drag <= 0) return {start.position + (start.velocity + pull * (age / 2)) * age, start.velocity + pull * age};
    const Vec2 terminal = pull / drag;
    const Vec2 excess = start.velocity - terminal;
    const float left = std::exp(-drag * age);
    return {start.position + terminal * age + excess * ((1 - left) / drag), terminal + excess * left};
}

// The first roll becomes the real seed, so that consecutive particles do not start from
// neighbouring seeds.
RandomSource DiceOf(uint64_t seed, int64_t particle) {
    return RandomSource(RandomSource(seed + static_cast<uint64_t>(particle)).Next());
}

Vec2 Birthplace(EmitterShape shape, Vec2 area, Vec2 heading, RandomSource& dice) {
    switch (shape) {
        // The square root spreads births evenly over the disc: a roll of 0.25 lands at half the
        // radius, which encloses a quarter of the area.
        case EmitterShape::Disc: return heading * area * (std::sqrt(dice.Value()) / 2);
        case EmitterShape::Ring: return heading * area / 2.f;
        case EmitterShape::Box: break;
    }
    return area * Vec2{dice.Value() - 0.5f, dice.Value() - 0.5f};
}

/// Where the cracks of a shattered square, from -0.5 to 0.5, meet its edge. Its corners are among them.
Vec2 CrackEnd(int index, int count, uint64_t seed) {
    const Array<Vec2, 4> corners{Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f), Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f)};
    const int perSide = count / 4, side = index % count / perSide, step = index % perSide;
    // Seeded by index, so that neighbouring wedges agree on the crack between them. The jitter
    // stays under half a step, which keeps the ends in order, and index `count` wraps to the first
    // corner to close the ring. With 8 pieces, index 3 lies about halfway along the second side.
    const float jitter = step == 0 ? 0 : RandomSource(seed ^ static_cast<uint64_t>(index)).Range(-0.35f, 0.35f);
    return Lerp(corners[side], corners[(side + 1) % 4], (step + jitter) / perSide);
}

}  // namespace

DEFINE_COMPONENT(Particles)

void Particles::Play() {
    m_seed = Decor::Source().Next();
    m_startedAt = Time::Now();
    m_stoppedAt.reset();
    m_footprints.clear();
}

void Particles::Stop() {
    // Kept on the emitter's clock, as births are; a second call does not move it.
    if (!m_stoppedAt) m_stoppedAt = Time::Now() - m_startedAt - delay;
}

void Particles::Validate() {
    if (sprites.empty()) throw Error("particles need sprites");
    if ((count > 0) == (rate > 0)) throw Error("particles need either a count or a rate");
    if (shatter && (count <= 0 || count % 4 != 0)) throw Error("a sprite shatters into a multiple of 4 pieces");
    if (life.from <= 0 || life.to <= 0) throw Error("a particle's life must be above 0");
    // Counts the bursts that may overlap: a life of 2, a duration of 1 and a repeat of 1.5 give 3
    // / 1.5 + 1 = 3.
    const float bursts = repeat > 0 ? (life.Max() + duration) / repeat + 1 : 1;
    if (static_cast<float>(count) * bursts + rate * life.Max() > kMostAlive)
        throw Error("more than {} particles would live at once", kMostAlive);
}

void Particles::Draw(DrawList& list, const Pen& pen) {
    if (sprites.empty()) return;
    const double time = Time::Now() - m_startedAt - delay;
    // Comes before the drawing, since `PlaceAt` needs at least one footprint, and runs during the
    // delay too.
    if (trail) RememberPlace(time, pen.transform.origin);
    if (time < 0) return;
    rate > 0 ? DrawStream(list, pen, time) : DrawBursts(list, pen, time);
}

void Particles::DrawStream(DrawList& list, const Pen& pen, double time) const {
    // At 10 a second, with lives of up to 2, time 5 draws numbers 30 to 50. Prewarming allows
    // births before 0, and so negative numbers.
    const double oldest = prewarm ? time - life.Max() : std::max(time - life.Max(), 0.0);
    const double youngest = duration > 0 ? std::min<double>(time, duration) : time;
    for (auto number = static_cast<int64_t>(std::ceil(oldest * rate)); number <= youngest * rate; ++number)
        DrawParticle(list, pen, number, static_cast<double>(number) / rate, time);
}

void Particles::DrawBursts(DrawList& list, const Pen& pen, double time) const {
    const double reach = life.Max() + duration;
    // Goes back from the newest burst and stops at the first whose last particle must be dead.
    for (int64_t burst = repeat > 0 ? static_cast<int64_t>(time / repeat) : 0; burst >= 0; --burst) {
        const double start = static_cast<double>(burst) * repeat;
        if (time - start > reach) break;
        for (int i = 0; i < count; ++i) DrawParticle(list, pen, burst * count + i, start + duration * i / count, time);
    }
}

void Particles::DrawParticle(DrawList& list, Pen pen, int64_t number, double birth, double time) const {
    if (birth > time || (m_stoppedAt && birth > *m_stoppedAt)) return;
    if (shatter) return DrawWedge(list, pen, static_cast<int>(number % count), static_cast<float>(time - birth));
    // The rolls below depend on the settings and never on the age, and their order decides a
    // particle's looks; a roll made only at some ages would make it flicker.
    RandomSource dice = DiceOf(m_seed, number);
    const auto draw = [&dice](const FloatRange& range) { return range.At(dice.Value()); };
    const auto age = static_cast<float>(time - birth);
    const float spent = age / draw(life);
    if (spent >= 1) return;

    // Particle 1 of 4, counting from 0, gets a share from 0.325 to 0.425 when the burst is even.
    const float share = even && count > 0 ? (number % count + dice.Range(0.3f, 0.7f)) / count : dice.Value();
    const float radians = angle.At(share) * kRadiansPerDegree;
    const Vec2 heading{std::cos(radians), std::sin(radians)};
    Flight flight = Fly({Birthplace(shape, area, heading, dice), heading * draw(speed)}, {0, -gravity}, drag, age);
    flight.position += travel * static_cast<float>(birth);
    const float phase = dice.Range(0.f, 2 * kPi);
    flight.position.x += sway * (std::sin(phase + 2 * kPi * kSwaysPerSecond * age) - std::sin(phase));

    const Sprite sprite = dice.Pick(sprites);
    Vec2 size = sprite.Size() * (draw(width) * grow.At(spent, 1) / sprite.Size().x);
    // Lengthens the sprite along its own x axis, which is turned into the direction of flight
    // below.
    size.x += streak * glm::length(flight.velocity);
    if (const float flips = draw(flutter); flips != 0) size.y *= std::abs(std::cos(phase + kPi * flips * age));
    float degrees = draw(tilt);
    degrees += draw(spin) * age;
    if (align || streak > 0) degrees += std::atan2(flight.velocity.y, flight.velocity.x) / kRadiansPerDegree;

    const Color colour = ColourAt(spent) * (colors.empty() ? kWhite : dice.Pick(colors));
    if (trail) pen.transform.origin = PlaceAt(birth);
    pen.transform = pen.transform * Affine::From(flight.position, degrees, {1, 1});
    list.AddSprite(pen, sprite, Rect::Around({0, 0}, size), colour);
}

void Particles::DrawWedge(DrawList& list, Pen pen, int index, float age) const {
    RandomSource dice = DiceOf(m_seed, index);
    const float spent = age / life.At(dice.Value());
    if (spent >= 1) return;

    const SpriteData& sprite = sprites.front().Data();
    const Vec2 size = sprite.size * (width.from / sprite.size.x);
    const Vec2 from = CrackEnd(index, count, m_seed), to = CrackEnd(index + 1, count, m_seed);
    // Halfway from the centre to the middle of the outer edge. The wedge spins about this point
    // and its flight starts there, so the pieces form the whole picture at age 0 if `grow` is 1.
    const Vec2 middle = (from + to) / 4.f;
    const auto corner = [&](Vec2 point) {
        return DrawList::Corner{(point - middle) * size, sprite.uv.Centre() + point * sprite.uv.Size()};
    };
    const DrawList::Corner corners[] = {corner({0, 0}), corner(from), corner(to)};

    // Tossed upwards as well as apart, so that the lower pieces do not just drop.
    const Vec2 velocity = (glm::normalize(middle) + Vec2(0, 1)) * speed.At(dice.Value());
    const Flight flight = Fly({middle * size, velocity}, {0, -gravity}, drag, age);
    pen.transform = pen.transform * Affine::From(flight.position, spin.At(dice.Value()) * age, Vec2(grow.At(spent, 1)));
    list.AddPolygon(pen, *sprite.page, corners, ColourAt(spent));
}

Color Particles::ColourAt(float spent) const {
    return tint.At(spent, kWhite) * kWhite.WithAlpha(Clamp01(fade.At(spent, 1)));
}

void Particles::RememberPlace(double time, Vec2 origin) {
    // A second draw at the same time replaces the footprint, as `PlaceAt` divides by the gap
    // between two. The trimming below keeps one place older than the oldest living birth, to
    // interpolate from.
    if (!m_footprints.empty() && m_footprints.back().time >= time) m_footprints.pop_back();
    m_footprints.push_back({time, origin});
    while (m_footprints.Count() > 2 && m_footprints[1].time < time - life.Max()) m_footprints.RemoveAt(0);
}

Vec2 Particles::PlaceAt(double time) const {
    const auto next = std::ranges::upper_bound(m_footprints, time, {}, &Footprint::time);
    // Births before the first footprint, as when prewarmed, take the earliest place known.
    if (next == m_footprints.begin()) return next->origin;
    const Footprint& last = next[-1];
    if (next == m_footprints.end()) return last.origin;
    return Lerp(last.origin, next->origin, static_cast<float>((time - last.time) / (next->time - last.time)));
}

}  // namespace vireo
