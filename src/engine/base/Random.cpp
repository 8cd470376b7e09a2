/*
 * Steps a 64-bit state and scrambles it into each number, from which the ranges and fractions are
 * derived. The app's two sources start from a seed and its complement, so draws from one never
 * shift the other.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/AppLocal.h"

namespace vireo {
namespace {

struct Sources {
    // Must stay the first member, since the two sources below are initialised from it.
    uint64_t seed = std::random_device()();
    RandomSource game{seed};
    RandomSource decoration{~seed};
};

}  // namespace

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams.
uint64_t RandomSource::Next() {
    uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Worked out in 64 bits, as the distance from -2,000,000,000 to 2,000,000,000 does not fit an
    // `int`.
    const auto span = static_cast<uint64_t>(int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float from, float to) {
    return from + (to - from) * Value();
}

float RandomSource::Value() {
    constexpr int kFloatBits = 24;
    // A float holds every 24-bit whole number exactly; dividing by the largest of them lets the
    // result reach 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

RandomSource& AppRandomSource(RandomStream stream) {
    Sources& sources = AppLocal<Sources>();
    return stream == RandomStream::Game ? sources.game : sources.decoration;
}

void Random::Seed(uint64_t seed) {
    // Kept because `Keyed` starts from the seed, not from the state of a source that draws have
    // moved on.
    AppLocal<Sources>().seed = seed;
    Random::Source() = RandomSource(seed);
    Decor::Source() = RandomSource(~seed);
}

RandomSource Random::Keyed(uint64_t key) {
    // Neighbouring keys give unrelated streams too.
    return RandomSource(RandomSource(AppLocal<Sources>().seed).Next() ^ key);
}

}  // namespace vireo
